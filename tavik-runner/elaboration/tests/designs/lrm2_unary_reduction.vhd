library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity tb;

architecture sim of tb is
begin
  process
    variable bv : bit_vector(7 downto 0) := "10110001";
    variable sv : std_ulogic_vector(3 downto 0) := "1H10";
    variable xv : std_ulogic_vector(2 downto 0) := "1X0";
    variable bools : boolean_vector(1 to 3) := (true, false, true);
    variable empty : bit_vector(1 to 0);
  begin
    assert (and bv) = '0' and (or bv) = '1' and (xor bv) = '0' and (nand bv) = '1' and (nor bv) = '0';
    assert (xnor bv) = '1';
    assert (and bv(4 downto 4)) = '1' and (xor bv(7 downto 4)) = '1';
    assert (and sv) = '0' and (or sv) = '1' and (xor sv) = '1';
    assert (and xv) = '0' and (or xv) = '1' and (xor xv) = 'X' and (and xv(2 downto 1)) = 'X';
    assert (and bools) = false and (or bools) = true and (xor bools) = false and (nand bools) = true;
    assert (and empty) = '1' and (or empty) = '0' and (xor empty) = '0' and (nor empty) = '1';
    report "reduce " & bit'image(xor bv) & " " & std_ulogic'image(xor xv) & " " & boolean'image(xnor bools)
      & " " & bit'image(nand empty);
    wait;
  end process;
end architecture sim;
