library ieee;
use ieee.std_logic_1164.all;
use ieee.fixed_float_types.all;
use ieee.fixed_pkg.all;
use ieee.float_pkg.all;
entity gain is
  generic (K : sfixed; OFS : float32 := to_float(0.5, 8, 23); NAME : string := "g");
  port (x : in sfixed(3 downto -4); y : out sfixed(3 downto -4); yf : out float32);
end entity;
architecture a of gain is
begin
  y <= resize(x * K, y, fixed_saturate, fixed_round);
  yf <= to_float(x, yf) * to_float(K, yf) + OFS;
  process
  begin
    report NAME & " K=" & to_string(K) & " [" & integer'image(K'high) & ":" & integer'image(K'low) & "] OFS=" & real'image(to_real(OFS));
    wait;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.fixed_float_types.all;
use ieee.fixed_pkg.all;
use ieee.float_pkg.all;
entity tb is
  generic (SCALE : real := 0.75);
end entity;
architecture sim of tb is
  signal x : sfixed(3 downto -4) := to_sfixed(2.5, 3, -4);
  signal y1, y2, y3 : sfixed(3 downto -4);
  signal f1, f2, f3 : float32;
  constant KC : sfixed(0 downto -6) := to_sfixed(-SCALE, 0, -6);
begin
  g1 : entity work.gain generic map (K => to_sfixed(SCALE, 1, -3)) port map (x, y1, f1);
  g2 : entity work.gain generic map (K => KC, OFS => to_float(-1.25, 8, 23), NAME => "second") port map (x, y2, f2);
  g3 : entity work.gain generic map (K => to_sfixed(-1.5, 1, -1), NAME => "third") port map (x => x, y => y3, yf => f3);
  process
  begin
    wait for 1 ns;
    report "y1=" & to_string(y1) & " f1=" & real'image(to_real(f1)) & " y2=" & to_string(y2) & " f2=" & real'image(to_real(f2)) & " y3=" & to_string(y3) & " f3=" & real'image(to_real(f3));
    x <= to_sfixed(-3.0625, x);
    wait for 1 ns;
    report "y1=" & to_string(y1) & " f1=" & real'image(to_real(f1)) & " y2=" & to_string(y2) & " f2=" & real'image(to_real(f2)) & " y3=" & to_string(y3) & " f3=" & real'image(to_real(f3));
    wait;
  end process;
end architecture;
