-- Parts of signals of records and arrays whose element bounds are given at the
-- signal: read, assigned and sliced with indexes known at run time.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is
end entity;
architecture sim of tb is
  type bus_t is record
    addr : unsigned;
    data : std_logic_vector;
    strobe : std_logic;
  end record;
  type bus_array is array (natural range <>) of bus_t;
  signal b : bus_t(addr(7 downto 0), data(15 downto 0));
  signal bs : bus_array(0 to 2)(addr(3 downto 0), data(7 downto 0));
  type matrix is array (natural range <>) of std_logic_vector;
  signal m : matrix(0 to 3)(5 downto 0);
begin
  process
    variable k : natural := 1;
  begin
    b <= (addr => x"12", data => x"ABCD", strobe => '1');
    bs(k) <= (addr => x"5", data => x"66", strobe => '0');
    m(k + 1) <= "101010";
    m(0)(2 downto 1) <= "11";
    wait for 1 ns;
    report to_hstring(b.addr) & " " & to_hstring(b.data) & " " & std_logic'image(b.strobe);
    report to_hstring(bs(k).addr) & " " & to_hstring(bs(k).data) & " " & to_hstring(bs(k - 1).data);
    report to_string(m(k + 1)) & " " & to_string(m(0)) & " " & to_string(m(k + 1)(4 downto 2));
    b.data(7 downto 0) <= bs(k).data;
    bs(k + 1).addr <= b.addr(k + 3 downto k);
    wait for 1 ns;
    report to_hstring(b.data) & " " & to_hstring(bs(2).addr) & " " & integer'image(bs(k).data'length);
    wait;
  end process;
end architecture;
