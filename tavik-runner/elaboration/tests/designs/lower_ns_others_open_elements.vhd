-- Aggregates with others of an array type whose elements leave their range open: the declared subtype
-- constrains the index range, the values of the associations give the elements' range.
library ieee;
use ieee.std_logic_1164.all;

entity tb is end entity;

architecture sim of tb is
  type word_array is array (natural range <>) of std_logic_vector;
  subtype quad_t is word_array(0 to 3);

  procedure show(name : string; x : word_array) is
  begin
    report name & ": " & integer'image(x'left) & " " & boolean'image(x'ascending) & " " &
           integer'image(x'right) & ", width " & integer'image(x(x'left)'length) & ", " &
           to_string(x(x'left)) & " .. " & to_string(x(x'right));
  end procedure;

  constant masks : word_array(7 downto 4) := (others => x"00");
begin
  process
    constant opcodes : word_array(1 to 4) := (x"1", x"2", others => x"F");
    constant pattern : quad_t := (2 => "01", others => "11");
  begin
    show("opcodes", opcodes);
    show("pattern", pattern);
    show("masks", masks);
    report "opcode 2 bit 1: " & std_logic'image(opcodes(2)(1)) & ", pattern 2: " & to_string(pattern(2));
    wait;
  end process;
end architecture;
