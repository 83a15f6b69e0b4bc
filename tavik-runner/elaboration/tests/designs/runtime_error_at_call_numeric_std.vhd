-- Warnings of NUMERIC_STD: TO_INTEGER of a metavalue and TO_UNSIGNED into too few bits. They are reported at
-- the user's call, whether the operations run natively or from the package body.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  function checked(v : unsigned) return natural is
  begin
    return to_integer(v);
  end function;
begin
  process
    variable u : unsigned(3 downto 0) := "10X1";
    variable n : integer;
  begin
    n := to_integer(u);
    report "n " & integer'image(n);
    n := checked(u);
    u := to_unsigned(40, 4);
    report "u " & to_string(u);
    wait;
  end process;
end architecture;
