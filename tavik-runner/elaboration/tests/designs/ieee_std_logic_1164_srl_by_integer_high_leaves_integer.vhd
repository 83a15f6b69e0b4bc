library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture sim of tb is
begin
  process
    variable v : std_ulogic_vector(5 to 11) := "1X0HL-1";
    variable b : std_ulogic_vector(0 to 7) := "10110001";
    variable k : integer := integer'high;
  begin
    report "rol " & to_string(v rol k) & " ror " & to_string(v ror k) & " sll " & to_string(v sll (k - 1))
      & " " & to_string(b sll (k - 1)) & " " & to_string(b rol k);
    -- The package body forms the bound k + 1 of a null slice, which leaves INTEGER.
    report "srl " & to_string(b srl k);
    report "not reached";
    wait;
  end process;
end architecture;
