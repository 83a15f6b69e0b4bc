-- A table of constrained vector rows past the static budget, one row given by a call that returns a vector
-- of the wrong length: elaboration reports the length mismatch.
library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture sim of tb is
  subtype row_t is std_logic_vector(1023 downto 0);
  type table_t is array (0 to 4199) of row_t;
  function ones(n : integer) return std_logic_vector is
    variable v : std_logic_vector(n - 1 downto 0) := (others => '1');
  begin
    return v;
  end function;
  constant T : table_t := (0 => (others => '0'), 1 => ones(1000), 2 to 4199 => (others => '1'));
begin
  process
  begin
    report "not reached " & std_logic'image(T(1)(0));
    wait;
  end process;
end architecture;
