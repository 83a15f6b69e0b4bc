library ieee;
use ieee.std_logic_1164.all;

package fifo_gpkg is
  generic (type elem_t; depth : positive; function image(x : elem_t) return string);
  type store_t is array (0 to depth - 1) of elem_t;
  type fifo_t is protected
    procedure put(x : elem_t);
    impure function get return elem_t;
    impure function level return natural;
    impure function dump return string;
  end protected;
end package;

package body fifo_gpkg is
  type fifo_t is protected body
    variable mem : store_t;
    variable rd, wr, n : natural := 0;
    procedure put(x : elem_t) is
    begin
      assert n < depth report "fifo overflow, dropping " & image(x) severity warning;
      if n = depth then return; end if;
      mem(wr) := x;
      wr := (wr + 1) mod depth;
      n := n + 1;
    end procedure;
    impure function get return elem_t is
      variable r : elem_t;
    begin
      assert n > 0 report "fifo underflow" severity failure;
      r := mem(rd);
      rd := (rd + 1) mod depth;
      n := n - 1;
      return r;
    end function;
    impure function level return natural is
    begin
      return n;
    end function;
    impure function dump return string is
      impure function walk(i, left : natural) return string is
      begin
        if left = 0 then return ""; end if;
        return " " & image(mem(i)) & walk((i + 1) mod depth, left - 1);
      end function;
    begin
      return "[" & integer'image(n) & "]" & walk(rd, n);
    end function;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;

entity stage is
  generic (
    package fifo_p is new work.fifo_gpkg generic map (<>);
    function transform(x : fifo_p.elem_t) return fifo_p.elem_t;
    label_s : string
  );
  port (clk : in std_logic; din : in fifo_p.elem_t; dout : out fifo_p.elem_t; push, pop : in boolean);
end entity;

architecture a of stage is
  shared variable q : fifo_p.fifo_t;
  alias q_put is q.put [fifo_p.elem_t];
begin
  process (clk)
  begin
    if rising_edge(clk) then
      if push then
        q_put(transform(din));
      end if;
      if pop and q.level > 0 then
        dout <= q.get;
      end if;
      if push or pop then
        report label_s & " @" & time'image(now) & " " & q.dump;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package inst_pkg is
  function u8_img(x : unsigned(7 downto 0)) return string;
  function int_img(x : integer) return string;
  function inc(x : unsigned(7 downto 0)) return unsigned;
  function sq(x : integer) return integer;
  package u8_fifo is new work.fifo_gpkg generic map (elem_t => unsigned(7 downto 0), depth => 3, image => u8_img);
  package int_fifo is new work.fifo_gpkg generic map (elem_t => integer, depth => 5, image => int_img);
end package;

package body inst_pkg is
  function u8_img(x : unsigned(7 downto 0)) return string is
  begin
    return "x" & to_hstring(x);
  end function;
  function int_img(x : integer) return string is
  begin
    return integer'image(x);
  end function;
  function inc(x : unsigned(7 downto 0)) return unsigned is
  begin
    return x + 1;
  end function;
  function sq(x : integer) return integer is
  begin
    return x * x;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.inst_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk, clk2 : std_logic := '0';
  signal b_in, b_out : unsigned(7 downto 0) := x"00";
  signal i_in, i_out : integer := 0;
  signal push, pop : boolean := false;
begin
  clk <= not clk after 5 ns when now < 120 ns;
  clk2 <= clk after 1 ns;
  s8 : entity work.stage generic map (fifo_p => u8_fifo, transform => inc, label_s => "u8")
    port map (clk, b_in, b_out, push, pop);
  si : entity work.stage generic map (fifo_p => int_fifo, transform => sq, label_s => "int")
    port map (clk => clk2, din => i_in, dout => i_out, push => push, pop => pop);

  process
  begin
    for i in 1 to 4 loop
      b_in <= to_unsigned(16 * i, 8);
      i_in <= i + 1;
      push <= true;
      wait until rising_edge(clk);
    end loop;
    push <= false;
    pop <= true;
    for i in 1 to 3 loop
      wait until rising_edge(clk);
    end loop;
    wait for 1 ns;
    report "outputs " & to_hstring(b_out) & " " & integer'image(i_out);
    pop <= false;
    wait;
  end process;
end architecture;
