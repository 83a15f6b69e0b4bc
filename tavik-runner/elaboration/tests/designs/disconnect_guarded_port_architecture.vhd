library ieee;
use ieee.std_logic_1164.all;

entity drv is
  port (en : in boolean; d : in std_logic; q, r : out std_logic bus);
end entity drv;

architecture rtl of drv is
  disconnect q : std_logic after 3 ns;
  disconnect all : std_logic after 5 ns;
begin
  b : block (en)
  begin
    q <= guarded d after 1 ns;
    r <= guarded d after 1 ns;
  end block;
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity tb;

architecture sim of tb is
  signal en : boolean := true;
  signal line_s, other : std_logic;
begin
  u : entity work.drv port map (en => en, d => '1', q => line_s, r => other);
  en <= false after 10 ns;
  mon : process (line_s, other)
  begin
    report "line " & std_logic'image(line_s) & " other " & std_logic'image(other);
  end process;
end architecture sim;
