library ieee;
use ieee.std_logic_1164.all;

entity cell is
  port (en : in boolean; d : in std_logic; o : out std_logic bus);
end entity;

architecture rtl of cell is
  disconnect o : std_logic after 2 ns;
begin
  b : block (en) is
  begin
    o <= guarded d;
  end block;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture sim of tb is
  signal line_s : std_logic;
  signal e1, e2 : boolean := false;
  signal d1 : std_logic := '1';
  signal d2 : std_logic := '0';
begin
  c1 : entity work.cell port map (e1, d1, line_s);
  c2 : entity work.cell port map (e2, d2, line_s);

  process (line_s)
  begin
    report "line " & std_logic'image(line_s) & " at " & time'image(now);
  end process;

  process
  begin
    e1 <= true;
    wait for 5 ns;
    e2 <= true;
    wait for 5 ns;
    e1 <= false;
    wait for 5 ns;
    e2 <= false;
    wait;
  end process;
end architecture;
