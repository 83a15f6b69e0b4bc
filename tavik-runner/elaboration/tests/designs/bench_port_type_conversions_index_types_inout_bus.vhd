-- Type conversions in port maps between closely related array types with other index types and
-- directions, on in, out and inout ports: an array indexed by an enumeration from a vector, a signed
-- output into unsigned, and an inout vector converted both ways against an unsigned bus.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package types_pkg is
  type reg_t is (r0, r1, r2, r3);
  type flags_t is array (reg_t range <>) of std_logic;
end package types_pkg;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.types_pkg.all;

entity unit is
  port (
    f : in flags_t(r0 to r3);
    u : out unsigned(3 downto 0);
    io : inout std_logic_vector(1 to 4));
end entity unit;

architecture rtl of unit is
begin
  process (f)
  begin
    report "f(r0)=" & std_logic'image(f(r0)) & " f(r3)=" & std_logic'image(f(r3)) & " f'left="
      & reg_t'image(f'left);
    u <= unsigned'(f(r0) & f(r1) & f(r2) & f(r3)) + 1;
  end process;

  process
  begin
    io <= "ZZZZ";
    wait for 2 ns;
    report "io " & to_string(io);
    io <= "01ZZ";
    wait;
  end process;
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.types_pkg.all;

entity tb is
end entity tb;

architecture sim of tb is
  signal v : std_logic_vector(7 downto 4) := "1001";
  signal s : signed(0 to 3);
  signal bus_u : unsigned(4 downto 1) := "ZZ11";
begin
  dut : entity work.unit port map (
    f => flags_t(v),
    signed(u) => s,
    unsigned(io) => std_logic_vector(bus_u));

  process
  begin
    wait for 1 ns;
    report "s " & to_string(s) & " bus " & to_string(bus_u);
    v <= "0110";
    wait for 2 ns;
    report "s " & to_string(s) & " bus " & to_string(bus_u);
    wait;
  end process;
end architecture sim;
