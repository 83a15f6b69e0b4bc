-- Lanes of a generated datapath: each lane a component whose binding a configuration picks per range
-- of generate indexes, with generic maps, and an if generate with alternatives configured by label.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity scaler is
  generic (K : natural := 1; TAG : string := "x");
  port (clk : in std_logic; d : in unsigned(7 downto 0); q : out unsigned(7 downto 0));
end entity scaler;

architecture mul of scaler is
begin
  process (clk)
  begin
    if rising_edge(clk) then
      q <= resize(d * to_unsigned(K, 8), 8);
    end if;
  end process;
end architecture mul;

architecture add of scaler is
begin
  process (clk)
  begin
    if rising_edge(clk) then
      q <= d + K;
    end if;
  end process;
end architecture add;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity passer is
  generic (DELAY : natural := 0);
  port (clk : in std_logic; d : in unsigned(7 downto 0); q : out unsigned(7 downto 0));
end entity passer;

architecture rtl of passer is
begin
  q <= d;
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity datapath is
  generic (N : positive := 4; MODE : natural := 1);
  port (clk : in std_logic; d : in unsigned(7 downto 0); q : out unsigned(8 * N - 1 downto 0));
end entity datapath;

architecture gen of datapath is
  component scaler is
    generic (K : natural := 1; TAG : string := "x");
    port (clk : in std_logic; d : in unsigned(7 downto 0); q : out unsigned(7 downto 0));
  end component;
  component lane_end is
    port (clk : in std_logic; d : in unsigned(7 downto 0); q : out unsigned(7 downto 0));
  end component;
begin
  lanes : for i in 0 to N - 1 generate
    signal mid : unsigned(7 downto 0);
  begin
    u : scaler generic map (K => i + 1, TAG => "lane") port map (clk, d, mid);
    tail : if last : i = N - 1 generate
      e : lane_end port map (clk, mid, q(8 * i + 7 downto 8 * i));
    elsif even : i mod 2 = 0 generate
      q(8 * i + 7 downto 8 * i) <= mid;
    else odd : generate
      e : lane_end port map (clk => clk, d => mid, q => q(8 * i + 7 downto 8 * i));
    end generate tail;
  end generate lanes;
end architecture gen;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity bench is
end entity bench;

architecture sim of bench is
  component datapath is
    generic (N : positive := 4; MODE : natural := 1);
    port (clk : in std_logic; d : in unsigned(7 downto 0); q : out unsigned(8 * N - 1 downto 0));
  end component;
  signal clk : std_logic := '0';
  signal d : unsigned(7 downto 0) := x"03";
  signal q : unsigned(31 downto 0);
begin
  dut : datapath generic map (N => 4) port map (clk, d, q);

  process
  begin
    for t in 1 to 3 loop
      clk <= '1';
      wait for 5 ns;
      clk <= '0';
      wait for 5 ns;
      for i in 0 to 3 loop
        report "t" & integer'image(t) & " lane " & integer'image(i) & " = "
          & integer'image(to_integer(q(8 * i + 7 downto 8 * i)));
      end loop;
      d <= d + 2;
    end loop;
    std.env.stop(2);
    wait;
  end process;
end architecture sim;

configuration tb of bench is
  for sim
    for dut : datapath
      use entity work.datapath(gen);
      for gen
        for lanes(0 to 1)
          for u : scaler
            use entity work.scaler(mul) generic map (K => K * 2, TAG => TAG);
          end for;
          for tail(odd)
            for e : lane_end
              use entity work.passer(rtl) generic map (DELAY => 3);
            end for;
          end for;
        end for;
        for lanes(2 to 3)
          for u : scaler
            use entity work.scaler(add);
          end for;
          for tail(last)
            for e : lane_end
              use entity work.passer(rtl);
            end for;
          end for;
        end for;
      end for;
    end for;
  end for;
end configuration tb;
