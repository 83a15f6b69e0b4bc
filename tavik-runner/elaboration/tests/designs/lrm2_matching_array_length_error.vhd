-- Matching operators on arrays of different lengths are an error in VHDL-2008; GHDL 2.0 reports it as an
-- assertion of its library and goes on. The expected output follows the language.
library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity tb;

architecture sim of tb is
begin
  process
    variable a : std_ulogic_vector(3 downto 0) := "1010";
    variable b : std_ulogic_vector(2 downto 0) := "101";
    variable r : std_ulogic;
  begin
    r := a ?= "1-1-";
    report "same length " & std_ulogic'image(r);
    r := a ?= b;
    report "not reached " & std_ulogic'image(r);
    wait;
  end process;
end architecture sim;
