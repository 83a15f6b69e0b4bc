-- Component declarations live in a package; a DUT wrapper forwards generics from the bench to the
-- core, and a configuration chooses which architecture of the core each instance uses and overrides a
-- generic. The bench is elaborated through the configuration named tb of the bench entity.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package comps is
  component counter_core is
    generic (WIDTH : positive; STEP : integer := 1);
    port (clk, rst : in std_logic; count : out unsigned(WIDTH - 1 downto 0));
  end component;
  component counter_wrap is
    generic (WIDTH : positive := 4; STEP : integer := 1; NAME : string := "?");
    port (clk, rst : in std_logic; count : out std_logic_vector(WIDTH - 1 downto 0));
  end component;
end package;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity counter_core is
  generic (WIDTH : positive; STEP : integer := 1);
  port (clk, rst : in std_logic; count : out unsigned(WIDTH - 1 downto 0));
end entity;

architecture up of counter_core is
  signal c : unsigned(WIDTH - 1 downto 0) := (others => '0');
begin
  process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        c <= (others => '0');
      else
        c <= c + to_unsigned(STEP mod 2 ** WIDTH, WIDTH);
      end if;
    end if;
  end process;
  count <= c;
end architecture;

architecture down of counter_core is
  signal c : unsigned(WIDTH - 1 downto 0) := (others => '1');
begin
  process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        c <= (others => '1');
      else
        c <= c - to_unsigned(STEP mod 2 ** WIDTH, WIDTH);
      end if;
    end if;
  end process;
  count <= c;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.comps.all;

entity counter_wrap is
  generic (WIDTH : positive := 4; STEP : integer := 1; NAME : string := "?");
  port (clk, rst : in std_logic; count : out std_logic_vector(WIDTH - 1 downto 0));
end entity;

architecture wrap of counter_wrap is
  signal raw : unsigned(WIDTH - 1 downto 0);
begin
  core : counter_core generic map (WIDTH => WIDTH, STEP => STEP) port map (clk => clk, rst => rst, count => raw);
  count <= std_logic_vector(raw);
  process
  begin
    report NAME & ": width " & integer'image(WIDTH) & " step " & integer'image(STEP) & " at "
      & raw'path_name;
    wait;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use work.comps.all;

entity bench_top is
  generic (BENCH_STEP : integer := 3);
end entity;

architecture bench of bench_top is
  signal clk, rst : std_logic := '1';
  signal c_up : std_logic_vector(3 downto 0);
  signal c_down : std_logic_vector(5 downto 0);
  signal c_default : std_logic_vector(3 downto 0);
begin
  clk <= not clk after 5 ns;
  rst <= '0' after 12 ns;

  u_up : counter_wrap generic map (WIDTH => 4, STEP => BENCH_STEP, NAME => "up")
    port map (clk => clk, rst => rst, count => c_up);
  u_down : counter_wrap generic map (WIDTH => 6, STEP => BENCH_STEP, NAME => "down")
    port map (clk => clk, rst => rst, count => c_down);
  u_default : counter_wrap port map (clk => clk, rst => rst, count => c_default);

  check : process
  begin
    wait for 61 ns;
    report "up=" & to_string(c_up) & " down=" & to_string(c_down) & " default=" & to_string(c_default);
    assert c_up = "1111" report "up counter wrong" severity error;
    std.env.stop;
  end process;
end architecture;

configuration tb of bench_top is
  for bench
    for u_up : counter_wrap
      use entity work.counter_wrap(wrap);
      for wrap
        for core : work.comps.counter_core
          use entity work.counter_core(up);
        end for;
      end for;
    end for;
    for u_down : counter_wrap
      use entity work.counter_wrap(wrap) generic map (WIDTH => WIDTH, STEP => STEP + 1, NAME => "down+1");
      for wrap
        for all : counter_core
          use entity work.counter_core(down);
        end for;
      end for;
    end for;
    for others : counter_wrap
      use entity work.counter_wrap(wrap) generic map (NAME => "others");
    end for;
  end for;
end configuration;
