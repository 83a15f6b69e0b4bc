library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package bus_pkg is
  type bus_t is record
    data : std_logic_vector;
    tag  : unsigned;
    valid : std_logic;
  end record;
  subtype bus8_t is bus_t(data(7 downto 0), tag(3 downto 0));
  function describe(b : bus_t) return string;
end package bus_pkg;

package body bus_pkg is
  function describe(b : bus_t) return string is
  begin
    return to_hstring(b.data) & "/" & to_string(b.tag) & "/" & std_logic'image(b.valid) &
      " (" & integer'image(b.data'length) & " data bits)";
  end function describe;
end package body bus_pkg;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.bus_pkg.all;

entity stage is
  port (
    clk : in  std_logic;
    i   : in  bus_t(data(7 downto 0), tag(3 downto 0));
    o   : out bus8_t
  );
end entity stage;

architecture rtl of stage is
begin
  process (clk)
  begin
    if rising_edge(clk) then
      o.data  <= not i.data;
      o.tag   <= i.tag + 1;
      o.valid <= i.valid;
    end if;
  end process;
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.bus_pkg.all;

entity tb is
end entity tb;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal a   : bus8_t := (data => x"00", tag => "0000", valid => '0');
  signal b   : bus_t(data(7 downto 0), tag(3 downto 0));
begin
  u : entity work.stage port map (clk => clk, i => a, o => b);

  process
  begin
    a <= (data => x"3c", tag => "0110", valid => '1');
    wait for 1 ns;
    clk <= '1';
    wait for 1 ns;
    report "b = " & describe(b);
    report "a.tag'range " & integer'image(a.tag'left) & " downto " & integer'image(a.tag'right);
    a.data <= x"f0";
    a.valid <= '0';
    clk <= '0';
    wait for 1 ns;
    clk <= '1';
    wait for 1 ns;
    report "b = " & describe(b);
    wait;
  end process;
end architecture sim;
