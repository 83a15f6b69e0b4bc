library ieee;
use ieee.std_logic_1164.all;
use ieee.fixed_float_types.all;
use ieee.fixed_pkg.all;
use ieee.float_pkg.all;
entity driver is
  generic (VALUE : real; ID : natural);
  port (sel : in natural; bus_o : out sfixed(3 downto -4); fbus : out float(5 downto -10));
end entity;
architecture a of driver is
begin
  bus_o <= to_sfixed(VALUE, 3, -4) when sel = ID else (others => 'Z');
  fbus <= to_float(VALUE, 5, 10) when sel = ID else (others => 'Z');
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.fixed_float_types.all;
use ieee.fixed_pkg.all;
use ieee.float_pkg.all;
entity tb is end entity;
architecture sim of tb is
  signal sel : natural := 0;
  signal shared_bus : sfixed(3 downto -4);
  signal fbus : float(5 downto -10);
  signal ubus : u_sfixed(3 downto -4);
begin
  d1 : entity work.driver generic map (VALUE => 1.25, ID => 1) port map (sel, shared_bus, fbus);
  d2 : entity work.driver generic map (VALUE => -2.5, ID => 2) port map (sel, shared_bus, fbus);
  d3 : entity work.driver generic map (VALUE => 7.0, ID => 3) port map (sel => sel, bus_o => shared_bus, fbus => fbus);
  shared_bus <= to_sfixed(0.5, 3, -4) when sel = 4 else (others => 'Z');
  shared_bus(-4) <= 'H';
  ubus <= to_sfixed(3.75, 3, -4);
  process
  begin
    for i in 0 to 5 loop
      sel <= i;
      wait for 1 ns;
      report "sel=" & integer'image(i) & " bus=" & to_string(shared_bus) & " r=" & real'image(to_real(to_01(shared_bus))) & " f=" & to_string(fbus) & " ubus=" & to_string(ubus);
    end loop;
    wait;
  end process;
end architecture;
