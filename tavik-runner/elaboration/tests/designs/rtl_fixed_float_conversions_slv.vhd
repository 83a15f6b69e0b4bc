-- Bus-side conversions of a DSP block: raw std_logic_vector words read as
-- sfixed, signed and integer values brought into fixed point, float32
-- packed to and from std_logic_vector and converted back to sfixed.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.fixed_float_types.all;
use ieee.fixed_pkg.all;
use ieee.float_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  signal raw : std_logic_vector(11 downto 0) := x"A5C";
  signal f : float32;
begin
  process
    variable s : sfixed(3 downto -8);
    variable u : ufixed(7 downto 0);
    variable g : float32;
    variable w : std_logic_vector(31 downto 0);
  begin
    s := to_sfixed(raw, s'high, s'low);
    report "raw as sfixed " & to_string(s) & " = " & real'image(to_real(s));
    s := to_sfixed(signed(raw), 3, -8);
    report "signed to sfixed " & to_string(s);
    u := to_ufixed(200, u);
    report "200 ufixed " & to_string(u) & " int " & integer'image(to_integer(u));
    s := to_sfixed(-3, 3, -8);
    report "-3 sfixed " & to_hstring(s) & " " & to_ostring(s);
    g := to_float(s);
    report "float of -3 " & real'image(to_real(g));
    w := to_slv(to_float(1.5));
    report "slv of 1.5 " & to_hstring(w);
    f <= to_float(w);
    wait for 1 ns;
    report "back " & real'image(to_real(f)) & " sfixed from float " & to_string(to_sfixed(f, 3, -8));
    report "sfixed from real with bounds " & to_string(to_sfixed(2.71828, 3, -8, fixed_saturate, fixed_truncate));
    wait;
  end process;
end architecture;
