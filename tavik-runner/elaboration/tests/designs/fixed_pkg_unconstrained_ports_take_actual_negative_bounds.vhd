library ieee;
use ieee.std_logic_1164.all;
use ieee.fixed_float_types.all;
use ieee.fixed_pkg.all;
entity scale2 is
  port (x : in sfixed; y : out sfixed; info : out string(1 to 9));
end entity;
architecture a of scale2 is
begin
  y <= resize(x sla 1, y'high, y'low, fixed_saturate, fixed_truncate);
  info <= integer'image(x'high)(1) & ":" & integer'image(x'low) & "," & integer'image(y'high) & ":" & integer'image(y'low)(1 to 2);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.fixed_float_types.all;
use ieee.fixed_pkg.all;
use ieee.float_pkg.all;
entity conv is
  generic (IW : natural := 4; FW : natural := 4);
  port (slv_in : in std_logic_vector(IW + FW - 1 downto 0);
        q : out sfixed(IW - 1 downto -FW);
        f : out float32);
end entity;
architecture a of conv is
begin
  q <= to_sfixed(slv_in, IW - 1, -FW);
  f <= to_float(to_sfixed(slv_in, IW - 1, -FW), 8, 23);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.fixed_float_types.all;
use ieee.fixed_pkg.all;
use ieee.float_pkg.all;
entity tb is end entity;
architecture sim of tb is
  signal a : sfixed(3 downto -4) := to_sfixed(2.75, 3, -4);
  signal b : sfixed(4 downto -2);
  signal c : sfixed(2 downto -6) := to_sfixed(-1.3, 2, -6);
  signal d : sfixed(2 downto -6);
  signal i1, i2 : string(1 to 9);
  signal raw : std_logic_vector(9 downto 0) := "1101011011";
  signal q : sfixed(5 downto -4);
  signal f : float32;
  signal raw2 : std_logic_vector(7 downto 0);
  signal q2 : sfixed(3 downto -4);
  signal f2 : float32;
begin
  u1 : entity work.scale2 port map (x => a, y => b, info => i1);
  u2 : entity work.scale2 port map (x => c, y => d, info => i2);
  u3 : entity work.conv generic map (IW => 6, FW => 4) port map (raw, q, f);
  u4 : entity work.conv port map (slv_in => to_slv(a), q => q2, f => f2);
  process
  begin
    wait for 1 ns;
    report "b " & to_string(b) & " " & real'image(to_real(b)) & " " & i1;
    report "d " & to_string(d) & " " & real'image(to_real(d)) & " " & i2;
    report "q " & to_string(q) & " " & real'image(to_real(q)) & " f " & real'image(to_real(f));
    report "q2 " & to_string(q2) & " f2 " & real'image(to_real(f2));
    a <= to_sfixed(-7.5, a);
    c <= to_sfixed(3.9, c);
    raw <= "0111111111";
    wait for 1 ns;
    report "b " & to_string(b) & " " & real'image(to_real(b)) & " " & i1;
    report "d " & to_string(d) & " " & real'image(to_real(d)) & " " & i2;
    report "q " & to_string(q) & " " & real'image(to_real(q)) & " f " & real'image(to_real(f));
    report "q2 " & to_string(q2) & " f2 " & real'image(to_real(f2));
    wait;
  end process;
end architecture;
