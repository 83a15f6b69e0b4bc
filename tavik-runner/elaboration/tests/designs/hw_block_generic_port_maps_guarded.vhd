-- Block statements with their own generic and port maps, nested blocks, a guarded block register and
-- block-local declarations shadowing outer ones.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal count_a, count_b : unsigned(7 downto 0);
  signal latched : std_logic_vector(7 downto 0);
  signal enable : std_logic := '0';
  signal finished : boolean := false;
  constant STEP : natural := 100;
begin
  clk <= not clk after 5 ns when not finished;

  counter_a : block
    generic (STEP : positive; WIDTH : positive);
    generic map (STEP => 3, WIDTH => 8);
    port (c, r : in std_logic; q : out unsigned(WIDTH - 1 downto 0));
    port map (c => clk, r => rst, q => count_a);
    signal value : unsigned(WIDTH - 1 downto 0) := (others => '0');
  begin
    q <= value;
    process (c) begin
      if rising_edge(c) then
        if r = '1' then value <= (others => '0'); else value <= value + STEP; end if;
      end if;
    end process;
  end block;

  counter_b : block
    generic (STEP : positive := 7);
    port (c, r : in std_logic; q : out unsigned);
    port map (clk, rst, count_b);
    signal value : unsigned(q'range) := (others => '0');
  begin
    q <= value;
    inner : block
      port (tick : in std_logic);
      port map (tick => c);
    begin
      process (tick) begin
        if rising_edge(tick) then
          if r = '1' then value <= (others => '0'); else value <= value + STEP; end if;
        end if;
      end process;
    end block inner;
  end block counter_b;

  latch_blk : block (rising_edge(clk) and enable = '1')
    port (d : in unsigned(7 downto 0); q : out std_logic_vector(7 downto 0));
    port map (d => count_a xor count_b, q => latched);
  begin
    q <= guarded std_logic_vector(d);
  end block;

  process begin
    wait until rising_edge(clk);
    wait until rising_edge(clk);
    rst <= '0';
    for i in 1 to 6 loop
      enable <= '1' when i mod 2 = 0 else '0';
      wait until rising_edge(clk);
      wait for 1 ns;
      report "cycle " & integer'image(i) & ": a " & integer'image(to_integer(count_a)) & " b "
        & integer'image(to_integer(count_b)) & " latched " & to_hstring(latched) & " outer STEP " & integer'image(STEP);
    end loop;
    finished <= true;
    wait;
  end process;
end architecture;
