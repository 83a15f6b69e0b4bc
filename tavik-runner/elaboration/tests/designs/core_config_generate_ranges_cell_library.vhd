-- A chain of adders and registers over three libraries as DSP cores build it: component
-- declarations in a package, a sum width computed from generics with log2ceil and max in the
-- generic list, a for-generate with an if-generate of labelled alternatives, and a configuration
-- that binds the stages by index range to different architectures in a cell library; the bench
-- instantiates the configuration directly with a generic map.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
library dsp;

entity tb is
end entity;

architecture sim of tb is
  constant N : positive := 6;
  constant IN_W : positive := 8;
  constant SUM_W : positive := IN_W + 3;
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal x : std_logic_vector(N * IN_W - 1 downto 0) := (others => '0');
  signal sum : std_logic_vector(SUM_W - 1 downto 0);
  signal stop : boolean := false;
begin
  dut : configuration dsp.chain_cfg
    generic map (N => N, IN_W => IN_W)
    port map (clk => clk, rst => rst, x => x, sum => sum);

  clk <= not clk after 5 ns when not stop;

  process
    variable expected : natural;
  begin
    wait for 12 ns;
    rst <= '0';
    for k in 1 to 5 loop
      expected := 0;
      for i in 0 to N - 1 loop
        x((i + 1) * IN_W - 1 downto i * IN_W) <= std_logic_vector(to_unsigned((k * 41 + i * 29) mod 256, IN_W));
        expected := expected + (k * 41 + i * 29) mod 256;
      end loop;
      -- three register stages on the path
      for c in 1 to 3 loop
        wait until rising_edge(clk);
      end loop;
      wait for 1 ns;
      assert to_integer(unsigned(sum)) = expected
        report "sum " & integer'image(to_integer(unsigned(sum))) & ", expected " & integer'image(expected)
        severity error;
    end loop;
    report "chain of " & integer'image(N) & " stages, sum width " & integer'image(sum'length);
    stop <= true;
    wait;
  end process;
end architecture;
