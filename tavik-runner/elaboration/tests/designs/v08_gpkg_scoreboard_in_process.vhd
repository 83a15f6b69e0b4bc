-- A generic scoreboard package instantiated in an architecture and in a process, with a generic type,
-- a generic image function and a generic equality.
package sb_pkg is
  generic (
    type item_t;
    function image(x : item_t) return string;
    function same(a, b : item_t) return boolean);
  type item_array is array (natural range <>) of item_t;
  procedure check(expected, actual : item_t; variable errors : inout natural);
  function join(items : item_array) return string;
end package;

package body sb_pkg is
  procedure check(expected, actual : item_t; variable errors : inout natural) is
  begin
    if not same(expected, actual) then
      errors := errors + 1;
      report "mismatch: expected " & image(expected) & " got " & image(actual) severity error;
    else
      report "match " & image(actual);
    end if;
  end procedure;

  function join(items : item_array) return string is
  begin
    if items'length = 0 then
      return "";
    elsif items'length = 1 then
      return image(items(items'left));
    end if;
    return image(items(items'left)) & "," & join(items(items'left + 1 to items'right));
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  function int_image(x : integer) return string is
  begin
    return integer'image(x);
  end function;

  function int_same(a, b : integer) return boolean is
  begin
    return a = b;
  end function;

  package int_sb is new work.sb_pkg
    generic map (item_t => integer, image => int_image, same => int_same);

  subtype byte is std_logic_vector(7 downto 0);
begin
  p_int : process
    variable errors : natural := 0;
    constant items : int_sb.item_array := (3, 1, 4, 1, 5);
  begin
    int_sb.check(4, 2 + 2, errors);
    int_sb.check(7, 8, errors);
    report "joined " & int_sb.join(items) & " errors " & integer'image(errors);
    wait;
  end process;

  p_byte : process
    function byte_image(x : byte) return string is
    begin
      return "x" & to_hstring(x);
    end function;
    package byte_sb is new work.sb_pkg
      generic map (item_t => byte, image => byte_image, same => "=");
    variable errors : natural := 0;
    variable arr : byte_sb.item_array(0 to 2) := (x"0A", x"B0", x"FF");
  begin
    wait for 1 ns;
    byte_sb.check(x"A5", std_logic_vector(unsigned'(x"A4") + 1), errors);
    byte_sb.check(x"5A", x"5B", errors);
    arr(1) := arr(0) xor arr(2);
    report "bytes " & byte_sb.join(arr) & " errors " & integer'image(errors);
    assert errors = 1 report "wrong error count" severity failure;
    wait;
  end process;
end architecture;
