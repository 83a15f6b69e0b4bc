-- A binding indication converts component ports whose subtypes read the component's generics
-- (`std_logic_vector(N - 1 downto 0)`, `integer range 0 to N`) and that the instance associates with
-- expressions or in parts: each such port is a signal of its own, bounded by the generics of its instance.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity incrementer is
  generic (W : natural := 4);
  port (a : in unsigned(W - 1 downto 0); step : in natural; s : out unsigned(W - 1 downto 0));
end entity;
architecture rtl of incrementer is
begin
  s <= a + step;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is
end entity;
architecture sim of tb is
  component inc_c is
    generic (N : natural);
    port (x : in std_logic_vector(N - 1 downto 0); k : in integer range 0 to N;
          z : out std_logic_vector(N - 1 downto 0));
  end component;
  for all : inc_c use entity work.incrementer generic map (W => N)
    port map (a => unsigned(x), step => natural(k), std_logic_vector(s) => z);
  signal p, q : std_logic_vector(1 downto 0) := "10";
  signal w : std_logic_vector(5 downto 0) := "000111";
  signal n : natural := 1;
  signal z4 : std_logic_vector(3 downto 0);
  signal z6 : std_logic_vector(5 downto 0);
  signal z3 : std_logic_vector(2 downto 0);
  signal v5, z5 : std_logic_vector(4 downto 0) := "10000";
begin
  four : inc_c generic map (N => 4) port map (x => p & q, k => n + 1, z => z4);
  six : inc_c generic map (N => 6) port map (x => not w, k => n, z => z6);
  five : inc_c generic map (N => 5) port map (x => v5, k => n, z => z5);
  three : inc_c generic map (N => 3) port map (x(2) => q(0), x(1 downto 0) => p, k => 3, z => z3);
  process
  begin
    wait for 1 ns;
    report "z4=" & to_string(z4) & " z6=" & to_string(z6) & " z3=" & to_string(z3) & " z5=" & to_string(z5);
    p <= "01";
    q <= "11";
    w <= "110000";
    n <= 2;
    v5 <= "11111";
    wait for 1 ns;
    report "z4=" & to_string(z4) & " z6=" & to_string(z6) & " z3=" & to_string(z3) & " z5=" & to_string(z5);
    wait;
  end process;
end architecture;
