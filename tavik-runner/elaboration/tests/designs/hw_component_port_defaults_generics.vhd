-- Component port defaults that read the component's generics, for ports left out or associated with open:
-- the bound entity's port takes the component's default computed with the generic actuals of the instance,
-- under the default binding and under a configuration specification that binds another entity.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity counter_cfg is
  generic (W : positive := 4; STEP : natural := 1);
  port (limit : in integer := 0; seed : in std_logic_vector(W - 1 downto 0) := (others => '0');
        q : out std_logic_vector(W - 1 downto 0));
end entity;

architecture rtl of counter_cfg is
begin
  q <= seed;
  process begin
    wait for 1 ns;
    report counter_cfg'path_name & " W " & integer'image(W) & " limit " & integer'image(limit) & " seed "
      & to_string(seed);
    wait;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity counter_alt is
  generic (W : positive := 2; STEP : natural := 0);
  port (limit : in integer := -1; seed : in std_logic_vector(W - 1 downto 0) := (others => '1');
        q : out std_logic_vector(W - 1 downto 0));
end entity;

architecture rtl of counter_alt is
begin
  q <= not seed;
  process begin
    wait for 1 ns;
    report counter_alt'path_name & " alt W " & integer'image(W) & " step " & integer'image(STEP) & " limit "
      & integer'image(limit) & " seed " & to_string(seed);
    wait;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  component counter_cfg is
    generic (W : positive := 4; STEP : natural := 1);
    port (limit : in integer := W * 10 + STEP;
          seed : in std_logic_vector(W - 1 downto 0) := std_logic_vector(to_unsigned(W + STEP, W));
          q : out std_logic_vector(W - 1 downto 0));
  end component;
  signal q1 : std_logic_vector(5 downto 0);
  signal q2 : std_logic_vector(3 downto 0);
  signal q3, q4 : std_logic_vector(4 downto 0);
  signal lim : integer := 42;
  for u_alt : counter_cfg use entity work.counter_alt(rtl) generic map (W => W, STEP => STEP * 2);
begin
  u_wide : counter_cfg generic map (W => 6) port map (q => q1);
  u_plain : counter_cfg port map (limit => open, seed => open, q => q2);
  u_alt : counter_cfg generic map (W => 5, STEP => 3) port map (q => q3);
  u_given : counter_cfg generic map (W => 5) port map (limit => lim, q => q4);
end architecture;
