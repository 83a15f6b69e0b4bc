-- An enumeration of character literals with its string type, conversions between closely related arrays,
-- rounding of real to integer, and the signal attributes read through an alias.
library ieee;
use ieee.std_logic_1164.all;
package hex_pkg is
  type hex_char is ('0', '1', '2', '3', '4', '5', '6', '7', '8', '9', 'A', 'B', 'C', 'D', 'E', 'F');
  type hex_string is array (positive range <>) of hex_char;
  type state_t is (idle, go);
  function value_of(h : hex_string) return natural;
end package;
package body hex_pkg is
  function value_of(h : hex_string) return natural is
    variable r : natural := 0;
  begin
    for i in h'range loop
      r := r * 16 + hex_char'pos(h(i));
    end loop;
    return r;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use work.hex_pkg.all;
entity tb is end;
architecture sim of tb is
  signal s : std_logic := '0';
  alias s_alias : std_logic is s;
  type char_array is array (1 to 3) of character;
begin
  s <= '1' after 2 ns, '0' after 5 ns;
  process
    variable slv : std_logic_vector(0 to 2) := std_logic_vector'('0', '1', 'Z');
    variable bv : bit_vector(0 to 2);
    variable ca : char_array := ('a', 'b', 'c');
    variable st : string(1 to 3);
  begin
    bv := to_bitvector(slv);
    st := string(ca);
    report "hex " & integer'image(value_of("1A")) & " " & integer'image(value_of(hex_string'("FF"))) &
      " " & state_t'image(work.hex_pkg.idle) & " " & std.standard.integer'image(7) & " " & to_string(bv) &
      " " & st & " " & integer'image(integer(2.5)) & " " & integer'image(integer(-2.5)) & " " & integer'image(integer(3.49));
    wait on s_alias;
    report "event " & boolean'image(s_alias'event) & " last " & std_logic'image(s'last_value) & " " & time'image(now);
    wait for 2 ns;
    report "stable " & boolean'image(s'stable(1 ns)) & " " & boolean'image(s'stable(3 ns)) & " delayed " &
      std_logic'image(s'delayed(1 ns)) & " quiet " & boolean'image(s'quiet) & " last_event " & time'image(s'last_event);
    wait for 2 ns;
    report "after " & std_logic'image(s) & " delayed " & std_logic'image(s'delayed(1 ns)) & " " & time'image(s'last_active);
    wait;
  end process;
end;
