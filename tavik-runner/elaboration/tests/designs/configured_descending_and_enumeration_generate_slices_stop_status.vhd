library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package lanes_pkg is
  type lane_t is (red, green, blue, alpha);
  type word_arr is array (natural range <>) of unsigned(7 downto 0);
end package;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tap is
  generic (C : integer := 1);
  port (clk : in std_logic; d : in unsigned(7 downto 0); q : out unsigned(7 downto 0));
end entity;
architecture fwd of tap is
begin
  q <= d + C when rising_edge(clk);
end architecture;
architecture inv of tap is
begin
  q <= not d + C when rising_edge(clk);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.lanes_pkg.all;
entity bench is end entity;
architecture sim of bench is
  component tap
    generic (C : integer := 1);
    port (clk : in std_logic; d : in unsigned(7 downto 0); q : out unsigned(7 downto 0));
  end component;
  signal clk : std_logic := '0';
  signal q : word_arr(7 downto 0);
  type lane_words is array (lane_t) of unsigned(7 downto 0);
  signal lq : lane_words;
  constant HALF : natural := 4;
begin
  clk <= not clk after 5 ns;
  gd : for i in 7 downto 0 generate
    t : tap generic map (C => i) port map (clk, to_unsigned(i * 3, 8), q(i));
  end generate;
  ge : for l in lane_t generate
    t : tap generic map (C => lane_t'pos(l) * 10) port map (clk, x"10", lq(l));
  end generate;
  process
  begin
    wait until rising_edge(clk);
    wait for 1 ns;
    for i in q'range loop
      report "q(" & integer'image(i) & ")=" & integer'image(to_integer(q(i)));
    end loop;
    for l in lane_t loop
      report lane_t'image(l) & "=" & integer'image(to_integer(lq(l)));
    end loop;
    std.env.stop(3);
  end process;
end architecture;

configuration tb of bench is
  for sim
    for gd(7 downto HALF + 1)
      for t : tap use entity work.tap(inv); end for;
    end for;
    for gd(HALF)
      for t : tap use entity work.tap(fwd) generic map (C => 100); end for;
    end for;
    for gd(HALF - 1 downto 0)
      for all : tap use entity work.tap(fwd); end for;
    end for;
    for ge(green to blue)
      for t : tap use entity work.tap(inv); end for;
    end for;
    for ge(alpha)
      for t : tap use entity work.tap(fwd) generic map (C => 77); end for;
    end for;
    for ge(red)
      for t : tap use entity work.tap(fwd); end for;
    end for;
  end for;
end configuration;
