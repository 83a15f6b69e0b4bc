-- A binding indication's port map reads component ports whose subtypes read the component's generics in
-- an expression (`a => x & y`); a port that the instance associates with an expression is a signal of its
-- own, bounded by the generics of its instance, which the expression reads.
library ieee;
use ieee.std_logic_1164.all;
entity pass is
  generic (W : natural);
  port (a : in std_logic_vector(2 * W - 1 downto 0); s : out std_logic_vector(2 * W - 1 downto 0));
end entity;
architecture rtl of pass is
begin
  s <= a;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
entity tb is
end entity;
architecture sim of tb is
  component join_c is
    generic (N : natural);
    port (x, y : in std_logic_vector(N - 1 downto 0); z : out std_logic_vector(2 * N - 1 downto 0));
  end component;
  for all : join_c use entity work.pass generic map (W => N) port map (a => x & y, s => z);
  signal x2, y2 : std_logic_vector(1 downto 0) := "10";
  signal y3 : std_logic_vector(2 downto 0) := "001";
  signal z4, z4r : std_logic_vector(3 downto 0);
  signal z6 : std_logic_vector(5 downto 0);
begin
  plain : join_c generic map (N => 2) port map (x2, y2, z4);
  swapped : join_c generic map (N => 2) port map (x => x2, y => y2(0) & y2(1), z => z4r);
  wide : join_c generic map (N => 3) port map (x => not y3, y => y3, z => z6);
  process
  begin
    wait for 1 ns;
    report "z4=" & to_string(z4) & " z4r=" & to_string(z4r) & " z6=" & to_string(z6);
    y2 <= "01";
    y3 <= "110";
    wait for 1 ns;
    report "z4=" & to_string(z4) & " z4r=" & to_string(z4r) & " z6=" & to_string(z6);
    wait;
  end process;
end architecture;
