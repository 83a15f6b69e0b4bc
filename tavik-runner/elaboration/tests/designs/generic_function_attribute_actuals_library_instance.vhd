-- Value attributes as the actuals of the generic functions of a library-level package instance, called
-- through a use clause from another design unit, by position and by name.
package types is
  type state_t is (idle, busy, done);
end package;

package codec_pkg is
  generic (
    type t;
    function parse(text : string) return t;
    function next_of(x : t) return t;
    function position(x : t) return integer;
    function image(x : t) return string);
  function round_trip(x : t) return t;
end package;

package body codec_pkg is
  function round_trip(x : t) return t is
  begin
    return parse(image(x));
  end function;
end package body;

use work.types.all;
package state_codec is new work.codec_pkg
  generic map (t => state_t, parse => state_t'value, next_of => state_t'succ, position => state_t'pos,
               image => state_t'image);

use work.types.all;
use work.state_codec.all;

entity tb is
end entity;

architecture sim of tb is
begin
  process
    variable s : state_t;
    variable n : integer;
  begin
    s := parse("busy");
    report "parsed " & state_t'image(s);
    s := next_of(x => s);
    report "next " & image(s);
    n := position(s) + 1;
    report "position " & integer'image(n);
    report "round trip " & image(round_trip(idle));
    -- The predefined TO_STRING of state_t is hidden by none of these: it is called as usual.
    report "to_string " & to_string(s);
    wait;
  end process;
end architecture;
