-- Counter lanes built by a for-generate whose declarative part holds a
-- configuration specification: it binds each lane's component to the up
-- architecture and maps the entity's generics itself, the step taken from
-- the generate parameter.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity counter is
  generic (W : positive := 4; STEP : natural := 1);
  port (clk : in std_logic; q : out unsigned(W - 1 downto 0));
end entity;

architecture up of counter is
  signal c : unsigned(W - 1 downto 0) := (others => '0');
begin
  c <= c + STEP when rising_edge(clk);
  q <= c;
end architecture;

architecture down of counter is
  signal c : unsigned(W - 1 downto 0) := (others => '0');
begin
  c <= c - STEP when rising_edge(clk);
  q <= c;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture bench of tb is
  component counter is
    generic (W : positive := 4; STEP : natural := 1);
    port (clk : in std_logic; q : out unsigned(W - 1 downto 0));
  end component;
  signal clk : std_logic := '0';
  type q_array is array (0 to 3) of unsigned(7 downto 0);
  signal q : q_array;
begin
  clk <= not clk after 5 ns when now < 100 ns;
  lanes : for i in 0 to 3 generate
    for all : counter use entity work.counter(up) generic map (W => 8, STEP => i + 1);
  begin
    cell : counter generic map (W => 8) port map (clk, q(i));
  end generate;
  process
  begin
    wait for 96 ns;
    report integer'image(to_integer(q(0))) & " " & integer'image(to_integer(q(1))) & " "
      & integer'image(to_integer(q(2))) & " " & integer'image(to_integer(q(3)));
    wait;
  end process;
end architecture;
