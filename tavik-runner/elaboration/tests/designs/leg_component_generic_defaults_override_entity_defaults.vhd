library ieee;
use ieee.std_logic_1164.all;

entity widget is
  generic (size : integer := 1; name : string := "entity default"; gain : real := 1.0);
  port (o : out integer);
end entity;

architecture rtl of widget is
begin
  o <= size * 10;
  process
  begin
    wait for size * 1 ns;
    report "widget " & name & " size " & integer'image(size) & " gain*10 " & integer'image(integer(gain * 10.0));
    wait;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture sim of tb is
  component widget
    generic (size : integer := 7; name : string := "component default"; gain : real := 2.5);
    port (o : out integer);
  end component;
  signal o1, o2, o3 : integer;
begin
  w1 : widget port map (o1);
  w2 : widget generic map (size => 3) port map (o => o2);
  w3 : entity work.widget port map (o3);

  process
  begin
    wait for 10 ns;
    report "outputs " & integer'image(o1) & " " & integer'image(o2) & " " & integer'image(o3);
    wait;
  end process;
end architecture;
