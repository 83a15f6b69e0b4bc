library ieee;
use ieee.std_logic_1164.all;
use ieee.fixed_float_types.all;
entity adder is
  generic (package fp is new ieee.float_generic_pkg generic map (<>));
  port (a, b : in real; s : out real; bits : out std_logic_vector);
end entity;
architecture a of adder is
  use fp.all;
  constant EW : natural := float_exponent_width;
  constant FW : natural := float_fraction_width;
begin
  process (a, b) is
    variable x, y : float(EW downto -FW);
  begin
    x := to_float(a, EW, FW);
    y := to_float(b, EW, FW);
    s <= to_real(x + y);
    bits <= to_slv(x + y);
  end process;
  process
  begin
    report "adder EW=" & integer'image(EW) & " FW=" & integer'image(FW) & " round " & round_type'image(float_round_style);
    wait;
  end process;
end architecture;

library ieee;
use ieee.fixed_float_types.all;
package half_pkg is new ieee.float_generic_pkg
  generic map (float_exponent_width => 5, float_fraction_width => 10, float_round_style => round_zero, fixed_pkg => ieee.fixed_pkg);

library ieee;
use ieee.std_logic_1164.all;
entity tb is end entity;
architecture sim of tb is
  signal a, b, s1, s2 : real := 0.0;
  signal bits1 : std_logic_vector(15 downto 0);
  signal bits2 : std_logic_vector(31 downto 0);
begin
  u1 : entity work.adder generic map (fp => work.half_pkg) port map (a, b, s1, bits1);
  u2 : entity work.adder generic map (fp => ieee.float_pkg) port map (a, b, s2, bits2);
  process
  begin
    wait for 1 ns;
    a <= 1.0 / 3.0; b <= 2.0 / 3.0;
    wait for 1 ns;
    report "s1=" & real'image(s1) & " " & to_hstring(bits1) & " s2=" & real'image(s2) & " " & to_hstring(bits2);
    a <= 1000.1; b <= -0.05;
    wait for 1 ns;
    report "s1=" & real'image(s1) & " " & to_hstring(bits1) & " s2=" & real'image(s2) & " " & to_hstring(bits2);
    wait;
  end process;
end architecture;
