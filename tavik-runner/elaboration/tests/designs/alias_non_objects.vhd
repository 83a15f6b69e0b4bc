library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package colors is
  type color is (red, green, blue);
  function next_color(c : color) return color;
  alias hue is color;
  alias crimson is red [return color];
  alias advance is next_color [color return color];
end package;

package body colors is
  function next_color(c : color) return color is
  begin
    if c = color'high then
      return color'low;
    end if;
    return color'succ(c);
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.colors.all;

entity tb is
end entity;

architecture sim of tb is
  alias word is std_logic_vector;
  subtype byte is word(7 downto 0);
  alias octet is byte;
  alias u is ieee.numeric_std.unsigned;
  alias add is ieee.numeric_std."+" [unsigned, unsigned return unsigned];
  alias to_u is to_unsigned [natural, natural return unsigned];
  alias int is integer;
  procedure say(s : string) is
  begin
    report "say " & s;
  end procedure;
  alias speak is say [string];
  signal sig : octet := x"0F";
begin
  process
    variable c : hue := crimson;
    variable n : u(7 downto 0) := to_u(200, 8);
    variable k : int := int'high;
    variable z : std_logic := 'Z';
  begin
    c := advance(c);
    report hue'image(c);
    report "next of blue " & color'image(advance(blue));
    n := add(n, to_u(55, 8));
    report "n=" & integer'image(to_integer(n)) & " k=" & integer'image(k) & " z=" & std_logic'image(z);
    report "octet'length=" & integer'image(octet'length) & " sig=" & to_hstring(sig);
    speak("hello");
    wait;
  end process;
end architecture;
