-- Signals whose element subtypes are constrained where the signal or a subtype is declared keep the
-- resolution of std_logic_vector: each field, element and slice resolves its drivers.
library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture sim of tb is
  type bus_if_t is record
    addr  : std_logic_vector;
    data  : std_logic_vector;
    ready : std_logic;
  end record;
  subtype bus_if8_t is bus_if_t(addr(3 downto 0), data(7 downto 0));
  type lanes_t is array (natural range <>) of std_logic_vector;

  signal bus_if : bus_if8_t := (addr => "ZZZZ", data => (others => 'Z'), ready => 'Z');
  signal direct : bus_if_t(addr(1 downto 0), data(3 downto 0));
  signal lanes  : lanes_t(0 to 1)(3 downto 0) := (others => "ZZZZ");
begin
  -- A bus model drives the whole record weakly; the test bench drives fields over it.
  bus_if <= (addr => "LLLL", data => (others => 'L'), ready => 'H');
  direct <= (addr => "ZZ", data => "ZZZZ", ready => 'Z');
  lanes(0) <= "Z1Z0";

  stimulus : process
  begin
    bus_if.addr <= "1010";
    bus_if.data <= "ZZZZ0001";
    direct.addr <= "01";
    direct.data <= "1100";
    lanes <= ("1Z0Z", "0101");
    wait for 1 ns;
    report "addr " & to_string(bus_if.addr) & " data " & to_string(bus_if.data) & " ready " &
           std_logic'image(bus_if.ready);
    report "direct " & to_string(direct.addr) & " " & to_string(direct.data) & " " &
           std_logic'image(direct.ready);
    report "lanes " & to_string(lanes(0)) & " " & to_string(lanes(1));
    bus_if.data <= "1111XXXX";
    wait for 1 ns;
    report "data " & to_string(bus_if.data);
    std.env.finish;
  end process;
end architecture;
