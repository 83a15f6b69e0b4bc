library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity inv is
  port (a : in std_logic; y : out std_logic);
end inv;
architecture a1 of inv is
begin
  y <= not a after 2 ns;
end a1;
architecture a2 of inv is
begin
  y <= not a after 5 ns;
end a2;

library ieee;
use ieee.std_logic_1164.all;
entity pair is
  port (a : in std_logic; y : out std_logic);
end pair;
library ieee;
use ieee.std_logic_1164.all;
architecture str of pair is
  component inv port (a : in std_logic; y : out std_logic); end component;
  signal m : std_logic;
begin
  i0 : inv port map (a, m);
  i1 : inv port map (m, y);
end str;

entity bench is
end bench;
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;
architecture test of bench is
  component pair port (a : in std_logic; y : out std_logic); end component;
  signal a : std_logic := '0';
  signal y : std_logic_vector(0 to 3);
  signal bus_s : std_logic_vector(3 downto 0) := "0000";
  signal cnt : unsigned(3 downto 0) := (others => '0');
begin
  g : for i in 0 to 3 generate
    p : pair port map (a, y(i));
  end generate g;

  blk : block
    port (x : in std_logic_vector(3 downto 0); z : out std_logic_vector(3 downto 0));
    port map (x => bus_s, z => open);
  begin
    z <= x(0) & x(3 downto 1) after 1 ns;
  end block blk;

  b2 : block
    port (i : in unsigned(3 downto 0); o : out std_logic_vector(3 downto 0));
    port map (i => cnt, o => bus_s);
  begin
    o <= std_logic_vector(i + 1);
  end block;

  c : if true generate
    cnt <= cnt + 1 after 10 ns when cnt < 5;
  end generate;

  mon : process
    variable l : line;
  begin
    wait on y, cnt;
    write(l, now, right, 8);
    write(l, string'(" y="));
    for i in y'range loop
      write(l, std_logic'image(y(i)));
    end loop;
    write(l, string'(" cnt=") & integer'image(to_integer(cnt)));
    writeline(output, l);
  end process;

  drv : process
  begin
    wait for 3 ns;
    a <= '1';
    wait for 20 ns;
    a <= '0';
    wait for 60 ns;
    assert y = "0000" report "bad y" severity failure;
    wait;
  end process;
end test;

configuration tb of bench is
  for test
    for g
      for p : pair use entity work.pair(str);
        for str
          for i0 : inv use entity work.inv(a1); end for;
          for i1 : inv use entity work.inv(a2); end for;
        end for;
      end for;
    end for;
  end for;
end tb;
