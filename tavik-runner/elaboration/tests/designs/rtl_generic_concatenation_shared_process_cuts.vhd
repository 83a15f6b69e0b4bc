-- Instances that differ only in a generic cut point of concatenations: their registers have one subtype,
-- so their processes may share code, which must read each instance's own cut.
library ieee;
use ieee.std_logic_1164.all;

entity cut_shifter is
  generic (TAP : positive range 1 to 7);
  port (clk : in std_logic; d : in std_logic; q, rot : out std_logic_vector(7 downto 0));
end entity;

architecture rtl of cut_shifter is
  signal r : std_logic_vector(7 downto 0) := (others => '0');
  signal s : std_logic_vector(7 downto 0) := "10010110";
begin
  process (clk) begin
    if rising_edge(clk) then
      r(TAP downto 0) <= r(TAP - 1 downto 0) & d;
      s <= s(TAP - 1 downto 0) & s(7 downto TAP);
    end if;
  end process;
  q <= r;
  rot <= s;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk, d : std_logic := '0';
  signal q1, q3, q7, s1, s3, s7 : std_logic_vector(7 downto 0);
begin
  u1 : entity work.cut_shifter generic map (1) port map (clk, d, q1, s1);
  u3 : entity work.cut_shifter generic map (3) port map (clk, d, q3, s3);
  u7 : entity work.cut_shifter generic map (7) port map (clk, d, q7, s7);
  process begin
    for i in 0 to 9 loop
      d <= '1' when i mod 4 /= 2 else '0';
      clk <= '1'; wait for 5 ns;
      report to_string(q1) & " " & to_string(q3) & " " & to_string(q7) & " " & to_string(s1) & " " &
             to_string(s3) & " " & to_string(s7);
      clk <= '0'; wait for 5 ns;
    end loop;
    wait;
  end process;
end architecture;
