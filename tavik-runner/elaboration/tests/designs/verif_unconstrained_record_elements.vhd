library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package bus_pkg is
  type bus_t is record
    addr : std_logic_vector;
    data : std_logic_vector;
    tag  : string;
  end record;
  subtype bus8_t is bus_t(addr(7 downto 0), data(15 downto 0), tag(1 to 4));
  type bus_array_t is array (natural range <>) of bus8_t;
  type pair_t is record
    lo, hi : integer;
  end record;
  type pairs_t is array (natural range <>) of pair_t;
  type matrix_t is array (natural range <>, natural range <>) of pair_t;
  function image(b : bus_t) return string;
  function sum(p : pairs_t) return integer;
end package;

package body bus_pkg is
  function image(b : bus_t) return string is
  begin
    return b.tag & ":" & to_hstring(b.addr) & "/" & to_hstring(b.data) &
           " (" & integer'image(b.addr'length) & "," & integer'image(b.data'length) & ")";
  end function;
  function sum(p : pairs_t) return integer is
    variable s : integer := 0;
  begin
    for i in p'range loop s := s + p(i).lo * p(i).hi; end loop;
    return s;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.bus_pkg.all;

entity tb is end entity;
architecture sim of tb is
  signal b : bus8_t := (addr => x"00", data => x"0000", tag => "idle");
  signal mem : bus_array_t(0 to 3) := (others => (addr => x"FF", data => x"DEAD", tag => "init"));
  constant table : pairs_t(0 to 4) := ((1, 2), (3, 4), (lo => 5, hi => 6), others => (0, 0));
  constant grid : matrix_t(0 to 1, 0 to 2) := ((others => (1, 1)), (0 => (2, 3), others => (4, 5)));
  signal wide : bus_t(addr(11 downto 0), data(3 downto 0), tag(1 to 2));
  signal clk : std_logic := '0';
  signal cp : bus_array_t(0 to 3);
begin
  clk <= not clk after 5 ns when now < 100 ns;

  process (clk)
    variable idx : natural range 0 to 3 := 0;
  begin
    if rising_edge(clk) then
      mem(idx) <= b;
      idx := (idx + 1) mod 4;
    end if;
  end process;

  process
    variable v : bus_t(addr(3 downto 0), data(7 downto 0), tag(1 to 3));
    variable ps : pairs_t(1 to 3) := (others => (lo => 7, hi => -1));
  begin
    report "table " & integer'image(table'length) & " sum " & integer'image(sum(table)) & " last " & integer'image(table(table'right).lo);
    report "grid " & integer'image(grid(1, 0).hi) & " " & integer'image(grid(1, 2).lo) & " " & integer'image(grid(0, 1).hi);
    report "ps sum " & integer'image(sum(ps)) & " ps(2..3) " & integer'image(sum(ps(2 to 3)));
    v := (addr => "1010", data => x"3C", tag => "abc");
    report "v " & image(v);
    report "elements " & integer'image(b.addr'length) & " " & integer'image(b.data'left) & " " & b.tag & " wide " &
           integer'image(wide.addr'length) & " " & wide.tag severity note;
    for i in 0 to 5 loop
      wait until falling_edge(clk);
      b <= (addr => std_logic_vector(to_unsigned(i * 16 + i, 8)), data => std_logic_vector(to_unsigned(i * 1000, 16)), tag => "tx" & integer'image(i) & "!");
    end loop;
    wait until falling_edge(clk);
    for i in mem'range loop
      report "mem " & integer'image(i) & " " & image(mem(i));
    end loop;
    wide <= (addr => x"ABC", data => "0101", tag => "ok");
    wait for 0 ns;
    report "wide " & image(wide);
    cp <= mem;
    wait for 0 ns;
    cp(1 to 2) <= cp(2 to 3);
    cp(0).data(3 downto 0) <= x"F";
    cp(3).tag(2 to 3) <= "##";
    wait for 0 ns;
    report "slices " & image(cp(1)) & " " & image(cp(2)) & " " & image(cp(0)) & " " & image(cp(3));
    wait;
  end process;
end architecture;
