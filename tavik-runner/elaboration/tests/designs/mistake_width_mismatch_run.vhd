-- A wide vector assigned to a narrow one: analysis accepts it, the assignment fails when it runs.
library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture sim of tb is
  signal wide   : std_logic_vector(7 downto 0) := x"A5";
  signal narrow : std_logic_vector(3 downto 0);
begin
  -- The widths differ: the assignment fails when it runs.
  narrow <= wide;
end architecture;
