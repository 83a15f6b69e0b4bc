library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package generic_fifo_pkg is
  generic (type elem_t; DEPTH : positive; function to_str(e : elem_t) return string);
  type store_t is array (0 to DEPTH - 1) of elem_t;
  type fifo_t is protected
    procedure put(e : elem_t);
    impure function get return elem_t;
    impure function used return natural;
    impure function dump return string;
  end protected;
end package;

package body generic_fifo_pkg is
  type fifo_t is protected body
    variable store : store_t;
    variable rd, wr, n : natural := 0;
    procedure put(e : elem_t) is
    begin
      assert n < DEPTH report "fifo overflow" severity error;
      store(wr) := e;
      wr := (wr + 1) mod DEPTH;
      n := n + 1;
    end procedure;
    impure function get return elem_t is
      variable e : elem_t;
    begin
      e := store(rd);
      rd := (rd + 1) mod DEPTH;
      n := n - 1;
      return e;
    end function;
    impure function used return natural is
    begin
      return n;
    end function;
    impure function dump return string is
      impure function from(i, k : natural) return string is
      begin
        if k = 0 then
          return "";
        end if;
        return to_str(store(i)) & " " & from((i + 1) mod DEPTH, k - 1);
      end function;
    begin
      return from(rd, n);
    end function;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;

entity mux_generic is
  generic (N : positive);
  port (sel : in natural range 0 to N - 1; inputs : in std_logic_vector; o : out std_logic);
end entity;

architecture rtl of mux_generic is
begin
  o <= inputs(inputs'low + sel);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  function int_img(i : integer) return string is
  begin
    return integer'image(i);
  end function;
  function slv_img(v : std_logic_vector) return string is
  begin
    return to_hstring(v);
  end function;
  package int_fifo is new work.generic_fifo_pkg generic map (elem_t => integer, DEPTH => 4, to_str => int_img);
  subtype byte is std_logic_vector(7 downto 0);
  package byte_fifo is new work.generic_fifo_pkg generic map (elem_t => byte, DEPTH => 3, to_str => slv_img);
  shared variable fi : int_fifo.fifo_t;
  shared variable fb : byte_fifo.fifo_t;
  signal a, b, m : integer := 0;
  signal ra, rb, rm : real := 0.0;
  signal sel : natural range 0 to 3 := 0;
  signal inputs : std_logic_vector(4 to 7) := "1010";
  signal o : std_logic;
  function real_img(r : real) return string is
  begin
    return real'image(r);
  end function;
begin
  m <= maximum(a, b);
  rm <= maximum(ra, rb);
  mx : entity work.mux_generic generic map (N => 4) port map (sel, inputs, o);

  process
    variable x : byte;
  begin
    for i in 1 to 4 loop
      fi.put(i * i);
    end loop;
    report "int fifo: " & fi.dump & "used " & integer'image(fi.used);
    report "get " & integer'image(fi.get) & " " & integer'image(fi.get);
    fi.put(99);
    report "int fifo: " & fi.dump;
    fb.put(x"0F");
    fb.put(x"F0");
    x := fb.get;
    report "byte " & to_hstring(x) & " rest " & fb.dump;
    a <= 3; b <= 7;
    ra <= 2.5; rb <= -1.0;
    wait for 1 ns;
    report "m=" & integer'image(m) & " rm=" & real'image(rm);
    for i in 0 to 3 loop
      sel <= i;
      wait for 1 ns;
      report "sel " & integer'image(i) & " o=" & std_logic'image(o);
    end loop;
    wait;
  end process;
end architecture;
