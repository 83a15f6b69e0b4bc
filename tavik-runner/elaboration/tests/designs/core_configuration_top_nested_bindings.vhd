-- A configuration as the top design unit, as filter projects bind their benches: the bench's
-- entity is tb_top and configuration tb binds generate iterations by index, one to a configuration
-- of the stage in the DSP library and the others to the stage's entity with a block configuration
-- that reaches into the stage's architecture and binds its filters to different architectures.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
library dsp;

entity tb_top is
  generic (N : positive := 3);
end entity;

architecture sim of tb_top is
  component stage is
    generic (K : integer := 1);
    port (clk : in std_logic; x : in signed(11 downto 0); y : out signed(11 downto 0));
  end component;
  type sig_array is array (0 to N) of signed(11 downto 0);
  signal s : sig_array;
  signal clk : std_logic := '0';
  signal stop : boolean := false;
begin
  clk <= not clk after 5 ns when not stop;
  g : for i in 0 to N - 1 generate
    u : stage generic map (K => i + 2) port map (clk, s(i), s(i + 1));
  end generate;
  process
    variable latency : natural := 0;
  begin
    s(0) <= to_signed(3, 12);
    loop
      wait until rising_edge(clk);
      wait for 1 ns;
      latency := latency + 1;
      exit when s(N) = to_signed(-3 * 2 * 3 * 4, 12) or latency > 20;
    end loop;
    report "latency " & integer'image(latency) & " out " & integer'image(to_integer(s(N)));
    stop <= true;
    wait;
  end process;
end architecture;

library dsp;
configuration tb of tb_top is
  for sim
    for g(0)
      for u : stage
        use configuration dsp.stage_fast;
      end for;
    end for;
    for g(1 to 2)
      for u : stage
        use entity dsp.stage(pair);
        for pair
          for f1 : filt
            use entity dsp.filt(slow) generic map (COEF => COEF, NAME => "first");
          end for;
          for f2 : filt
            use entity dsp.filt(fast);
          end for;
        end for;
      end for;
    end for;
  end for;
end configuration;
