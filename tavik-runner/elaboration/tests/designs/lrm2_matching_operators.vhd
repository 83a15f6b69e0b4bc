library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity tb;

architecture sim of tb is
  alias su is std_ulogic;
begin
  process
    variable a : std_ulogic_vector(3 downto 0) := "10-1";
    variable b : std_ulogic_vector(3 downto 0) := "1011";
    variable r : std_ulogic;
  begin
    assert (su'('1') ?= '1') = '1' and (su'('1') ?= '0') = '0' and (su'('1') ?= 'H') = '1';
    assert (su'('-') ?= '0') = '1' and (su'('X') ?= '1') = 'X' and (su'('U') ?= '1') = 'U' and (su'('Z') ?= '1') = 'X';
    assert (su'('1') ?/= 'L') = '1' and (su'('0') ?/= 'L') = '0' and (su'('W') ?/= '0') = 'X';
    assert (a ?= b) = '1' and (a ?/= b) = '0';
    assert ("1X01" ?= std_ulogic_vector'("1101")) = 'X' and ("0X01" ?= std_ulogic_vector'("1101")) = '0';
    assert (su'('0') ?< '1') = '1' and (su'('1') ?< '1') = '0' and (su'('L') ?< 'H') = '1' and (su'('X') ?< '1') = 'X';
    assert (su'('1') ?<= '1') = '1' and (su'('1') ?> '0') = '1' and (su'('0') ?>= '1') = '0' and (su'('H') ?>= 'L') = '1';
    assert (bit'('1') ?= '1') = '1' and (bit'('0') ?< '1') = '1' and (bit_vector'("01") ?/= "01") = '0';
    r := a ?= "1001";
    report "match " & std_ulogic'image(r) & " " & std_ulogic'image(su'('X') ?= '1') & " "
      & std_ulogic'image(su'('0') ?/= 'Z') & " " & std_ulogic'image(su'('H') ?> 'L');
    wait;
  end process;
end architecture sim;
