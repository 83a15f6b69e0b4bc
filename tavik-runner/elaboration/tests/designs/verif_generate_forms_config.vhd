library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity stage is
  generic (KIND : natural; GAIN : integer := 1);
  port (x : in integer; y : out integer := 0);
end entity;
architecture rtl of stage is
begin
  g : case KIND generate
    when 0 => y <= x * GAIN;
    when 1 | 2 => y <= x + GAIN * KIND;
    when others => y <= -x;
  end generate;
end architecture;

entity tb is end entity;
architecture sim of tb is
  constant N : positive := 5;
  type ivec is array (natural range <>) of integer;
  signal chain : ivec(0 to N) := (others => 0);
  signal taps : ivec(0 to N - 1) := (others => 0);
begin
  chain(0) <= 3;
  stages : for i in 0 to N - 1 generate
    constant k : natural := i mod 4;
  begin
    even : if i mod 2 = 0 generate
      u : entity work.stage generic map (KIND => k, GAIN => i + 1) port map (chain(i), chain(i + 1));
    elsif odd_small : i < 3 generate
      u : entity work.stage generic map (KIND => k) port map (x => chain(i), y => chain(i + 1));
    else other : generate
      chain(i + 1) <= chain(i) * 100;
    end generate;
    taps(i) <= chain(i + 1) - chain(i);
  end generate;
  process
  begin
    wait for 1 ns;
    for i in chain'range loop
      report "chain(" & integer'image(i) & ") = " & integer'image(chain(i));
    end loop;
    for i in taps'range loop
      report "tap " & integer'image(taps(i));
    end loop;
    wait;
  end process;
end architecture;
