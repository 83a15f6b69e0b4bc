-- Aggregate targets whose elements are fields of a record signal.
library ieee;
use ieee.std_logic_1164.all;
entity tb is end;
architecture sim of tb is
  type flags_t is record
    valid, ready : std_logic;
  end record;
  signal f : flags_t := ('0', '0');
begin
  process
  begin
    (f.valid, f.ready) <= std_logic_vector'("10");
    wait for 1 ns;
    report "valid=" & std_logic'image(f.valid) & " ready=" & std_logic'image(f.ready);
    wait;
  end process;
end;
