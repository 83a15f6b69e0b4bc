library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity tb;

architecture sim of tb is
begin
  process
    variable r : std_ulogic;
    variable d : std_ulogic := '-';
  begin
    r := '1' ?< '0';
    report "ordered " & std_ulogic'image(r);
    r := d ?< '1';
    report "not reached " & std_ulogic'image(r);
    wait;
  end process;
end architecture sim;
