library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package chan_pkg is
  type channel_t is (ch_a, ch_b, ch_c, ch_d);
  type level_array is array (channel_t) of natural;
end package;

library ieee;
use ieee.std_logic_1164.all;
use work.chan_pkg.all;

entity channel is
  generic (CH : channel_t; GAIN : natural := 1);
  port (x : in natural; y : out natural);
end entity;

architecture lin of channel is
begin
  y <= x * GAIN + channel_t'pos(CH);
  process
  begin
    report "channel " & channel_t'image(CH) & " gain " & integer'image(GAIN);
    wait;
  end process;
end architecture;

architecture sq of channel is
begin
  y <= x * x;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use work.chan_pkg.all;

entity bank is
  port (x : in natural; ys : out level_array);
end entity;

architecture rtl of bank is
  component channel is
    generic (CH : channel_t; GAIN : natural := 1);
    port (x : in natural; y : out natural);
  end component;
begin
  g : for c in channel_t generate
    k : case c generate
      when lo : ch_a | ch_b =>
        u : channel generic map (CH => c, GAIN => channel_t'pos(c) + 2) port map (x, ys(c));
      when hi : others =>
        u : channel generic map (CH => c) port map (x => x, y => ys(c));
    end generate;
  end generate;
end architecture;

configuration bank_cfg of bank is
  for rtl
    for g(ch_d)
      for k(hi)
        for u : channel use entity work.channel(sq);
        end for;
      end for;
    end for;
    for g(ch_a to ch_b)
      for k(lo)
        for u : channel use entity work.channel(lin);
        end for;
      end for;
    end for;
    for g(ch_c)
      for k(hi)
        for u : channel use entity work.channel(lin) generic map (CH => ch_c, GAIN => 10);
        end for;
      end for;
    end for;
  end for;
end configuration;

library ieee;
use ieee.std_logic_1164.all;
use work.chan_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  signal x : natural := 0;
  signal ys : level_array;
begin
  b : configuration work.bank_cfg port map (x, ys);
  process
  begin
    for i in 1 to 3 loop
      x <= i * 3;
      wait for 1 ns;
      for c in channel_t loop
        report "x=" & integer'image(x) & " " & channel_t'image(c) & " -> " & integer'image(ys(c));
      end loop;
    end loop;
    wait;
  end process;
end architecture;
