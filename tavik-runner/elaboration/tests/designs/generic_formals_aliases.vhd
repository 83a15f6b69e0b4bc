-- Generic packages with `is <>` defaults and a formal package, generic subprograms, aliases with
-- signatures of operators, literals and functions, and a generic-typed entity, used by one bench.
package queue_generic_pkg is
  generic (
    type element_t;
    constant CAPACITY : positive := 16;
    function to_string(e : element_t) return string is <>
  );
  type storage_t is array (0 to CAPACITY - 1) of element_t;
  type queue_t is protected
    procedure push(e : element_t);
    impure function pop return element_t;
    impure function is_empty return boolean;
    impure function is_full return boolean;
    impure function size return natural;
    impure function image return string;
  end protected;
end package;

package body queue_generic_pkg is
  type queue_t is protected body
    variable data : storage_t;
    variable head, tail : natural range 0 to CAPACITY - 1 := 0;
    variable fill : natural range 0 to CAPACITY := 0;

    procedure push(e : element_t) is
    begin
      assert fill < CAPACITY report "queue overflow" severity failure;
      data(tail) := e;
      tail := (tail + 1) mod CAPACITY;
      fill := fill + 1;
    end procedure;

    impure function pop return element_t is
      variable e : element_t;
    begin
      assert fill > 0 report "queue underflow" severity failure;
      e := data(head);
      head := (head + 1) mod CAPACITY;
      fill := fill - 1;
      return e;
    end function;

    impure function is_empty return boolean is begin return fill = 0; end function;
    impure function is_full return boolean is begin return fill = CAPACITY; end function;
    impure function size return natural is begin return fill; end function;

    impure function image return string is
      impure function rec(i, left : natural) return string is
      begin
        if left = 0 then return ""; end if;
        return to_string(data(i)) & " " & rec((i + 1) mod CAPACITY, left - 1);
      end function;
    begin
      return "[" & rec(head, fill) & "]";
    end function;
  end protected body;
end package body;

package sort_generic_pkg is
  generic (
    type element_t;
    function "<" (a, b : element_t) return boolean is <>
  );
  type array_t is array (natural range <>) of element_t;
  procedure sort(variable a : inout array_t);
  function is_sorted(a : array_t) return boolean;
  function max_of(a : array_t) return element_t;
end package;

package body sort_generic_pkg is
  procedure sort(variable a : inout array_t) is
    variable t : element_t;
  begin
    for i in a'low + 1 to a'high loop
      t := a(i);
      for j in i - 1 downto a'low loop
        exit when not (t < a(j));
        a(j + 1) := a(j);
        a(j) := t;
      end loop;
    end loop;
  end procedure;

  function is_sorted(a : array_t) return boolean is
  begin
    for i in a'low to a'high - 1 loop
      if a(i + 1) < a(i) then return false; end if;
    end loop;
    return true;
  end function;

  function max_of(a : array_t) return element_t is
    variable m : element_t := a(a'low);
  begin
    for i in a'range loop
      if m < a(i) then m := a(i); end if;
    end loop;
    return m;
  end function;
end package body;

package int_img_pkg is
  function int_img(i : integer) return string;
end package;
package body int_img_pkg is
  function int_img(i : integer) return string is begin return integer'image(i); end function;
end package body;
package int_queue_pkg is new work.queue_generic_pkg
  generic map (element_t => integer, CAPACITY => 8, to_string => work.int_img_pkg.int_img);

library ieee;
use ieee.std_logic_1164.all;
package slv_queue_pkg is new work.queue_generic_pkg
  generic map (element_t => std_logic_vector(7 downto 0), to_string => to_hstring);

package int_sort_pkg is new work.sort_generic_pkg
  generic map (element_t => integer);

package real_sort_pkg is new work.sort_generic_pkg
  generic map (element_t => real, "<" => "<");

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package color_pkg is
  type color_t is (red, green, blue, black);
  type color_vec_t is array (natural range <>) of color_t;
  function next_color(c : color_t) return color_t;
  function to_string(c : color_t) return string;
end package;

package body color_pkg is
  function next_color(c : color_t) return color_t is
  begin
    if c = color_t'high then return color_t'low; end if;
    return color_t'succ(c);
  end function;
  function to_string(c : color_t) return string is
  begin
    return color_t'image(c);
  end function;
end package body;

-- A generic package whose generic is a package instance of another generic package.
package queue_user_pkg is
  generic (package qp is new work.queue_generic_pkg generic map (<>));
  use qp.all;
  procedure drain(variable q : inout queue_t; variable n : out natural);
end package;

package body queue_user_pkg is
  procedure drain(variable q : inout queue_t; variable n : out natural) is
    variable e : qp.element_t;
    variable k : natural := 0;
  begin
    while not q.is_empty loop
      e := q.pop;
      k := k + 1;
    end loop;
    n := k;
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.color_pkg.all;
package alias_pkg is
  alias uadd is ieee.numeric_std."+" [unsigned, unsigned return unsigned];
  alias crimson is work.color_pkg.red [return color_t];
  alias nxt is next_color [color_t return color_t];
  alias sl is std_ulogic;
  alias color_image is work.color_pkg.to_string [color_t return string];
  function "+"(a : color_t; n : natural) return color_t;
  function mux(sel : std_ulogic; a, b : std_ulogic_vector) return std_ulogic_vector;
  function parity(v : std_ulogic_vector) return std_ulogic;
  function onehot(n : natural; width : positive) return std_ulogic_vector;
  function gen_add generic (type t; function plus(a, b : t) return t is <>) parameter (a, b : t) return t;
end package;

package body alias_pkg is
  function "+"(a : color_t; n : natural) return color_t is
    variable c : color_t := a;
  begin
    for i in 1 to n loop c := nxt(c); end loop;
    return c;
  end function;

  function mux(sel : std_ulogic; a, b : std_ulogic_vector) return std_ulogic_vector is
  begin
    if sel = '1' then return a; end if;
    return b;
  end function;

  function parity(v : std_ulogic_vector) return std_ulogic is
  begin
    return xor v;
  end function;

  function onehot(n : natural; width : positive) return std_ulogic_vector is
    variable r : std_ulogic_vector(width - 1 downto 0) := (others => '0');
  begin
    r(n) := '1';
    return r;
  end function;

  function gen_add generic (type t; function plus(a, b : t) return t is <>) parameter (a, b : t) return t is
  begin
    return plus(a, b);
  end function;
end package body;

library ieee;
context ieee.ieee_std_context;
use work.color_pkg.all;
use work.alias_pkg.all;

entity dut is
  generic (W : positive := 8; type data_t; function pack(d : data_t) return std_ulogic_vector);
  port (clk : in std_ulogic; d : in data_t; q : out std_ulogic_vector(W - 1 downto 0); par : out std_ulogic);
end entity;

architecture rtl of dut is
  signal r : std_ulogic_vector(W - 1 downto 0);
begin
  process (clk) begin
    if rising_edge(clk) then
      r <= pack(d);
    end if;
  end process;
  q <= r;
  par <= parity(r);
end architecture;

library ieee;
context ieee.ieee_std_context;
use work.color_pkg.all;
use work.alias_pkg.all;
use work.int_queue_pkg.all;

entity tb is end entity;

architecture sim of tb is
  function pack_color(c : color_t) return std_ulogic_vector is
  begin
    return std_ulogic_vector(to_unsigned(color_t'pos(c), 8));
  end function;
  package qu is new work.queue_user_pkg generic map (qp => work.int_queue_pkg);
  function int_plus(a, b : integer) return integer is begin return a + b; end function;
  function add_int is new gen_add generic map (t => integer, plus => int_plus);
  signal clk : std_ulogic := '0';
  signal c : color_t := red;
  signal q : std_ulogic_vector(7 downto 0);
  signal par : std_ulogic;
  signal sel : std_ulogic_vector(1 downto 0) := "01";
  signal cnt : unsigned(3 downto 0) := (others => '0');
begin
  u : entity work.dut generic map (W => 8, data_t => color_t, pack => pack_color)
    port map (clk => clk, d => c, q => q, par => par);

  clk <= not clk after 5 ns when now < 100 ns;

  process (all)
  begin
    case? sel is
      when "1-" => cnt <= (others => '1');
      when "01" => null;
      when others => cnt <= (others => '0');
    end case?;
  end process;

  main : process
    variable qq : queue_t;
    variable n : natural;
    variable colors : color_vec_t(0 to 3) := (crimson, green, blue, black);
    variable u1 : unsigned(7 downto 0);
  begin
    for i in colors'range loop
      c <= colors(i);
      wait until rising_edge(clk);
      wait until falling_edge(clk);
      report color_image(colors(i)) & " -> " & to_hstring(q) & " parity " & to_string(par);
    end loop;
    assert (red + 5) = green report "wrap" severity error;
    u1 := uadd(to_unsigned(200, 8), to_unsigned(100, 8));
    report "sum " & to_string(to_integer(u1)) & " add " & integer'image(add_int(2, 3));
    report "mux " & to_string(mux('1', "1010", "0101")) & " onehot " & to_string(onehot(2, 4));
    report "match " & std_ulogic'image(sel ?= "01") & " cnt " & to_hstring(cnt);
    for i in 1 to 3 loop qq.push(i * 10); end loop;
    qu.drain(qq, n);
    report "drained " & integer'image(n);
    std.env.finish;
  end process;
end architecture;
