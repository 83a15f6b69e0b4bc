-- Top generics of character types given by the run as character literals.
library ieee;
use ieee.std_logic_1164.all;
entity tb is
  generic (c : character := 'a'; l : std_logic := '0'; e : bit := '0');
end entity;
architecture sim of tb is
begin
  process
  begin
    report character'image(c) & " " & std_logic'image(l) & " " & bit'image(e);
    wait;
  end process;
end architecture;
