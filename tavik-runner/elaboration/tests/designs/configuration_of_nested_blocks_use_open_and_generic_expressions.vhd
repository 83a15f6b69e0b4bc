library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity scaler is
  generic (MULT, DIV : positive);
  port (x : in natural; y : out natural := 0);
end entity;
architecture rtl of scaler is
begin
  y <= x * MULT / DIV;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
entity blocky is
  port (x : in natural; y1, y2, y3 : out natural);
end entity;
architecture str of blocky is
  component scale is
    generic (PERCENT : natural := 100);
    port (x : in natural; y : out natural := 7);
  end component;
begin
  outer : block
  begin
    u1 : scale generic map (PERCENT => 150) port map (x, y1);
    inner : block
    begin
      u2 : scale port map (x => x, y => y2);
    end block;
  end block;
  u3 : scale generic map (PERCENT => 33) port map (x, y3);
end architecture;

configuration blocky_cfg of blocky is
  for str
    for outer
      for u1 : scale
        use entity work.scaler generic map (MULT => PERCENT, DIV => 100);
      end for;
      for inner
        for u2 : scale use open; end for;
      end for;
    end for;
    for u3 : scale
      use entity work.scaler(rtl) generic map (MULT => PERCENT * 3, DIV => 99) port map (x => x, y => y);
    end for;
  end for;
end configuration;

entity tb is end entity;
architecture sim of tb is
  signal x, y1, y2, y3 : natural := 0;
begin
  dut : configuration work.blocky_cfg port map (x, y1, y2, y3);
  process
    variable s : natural := 0;
  begin
    for i in 0 to 20 loop
      x <= i * 10;
      wait for 1 ns;
      s := s + y1 + y2 * 1000 + y3 * 100000;
    end loop;
    report "y1 " & integer'image(y1) & " y2 " & integer'image(y2) & " y3 " & integer'image(y3) & " s " & integer'image(s);
    wait;
  end process;
end architecture;
