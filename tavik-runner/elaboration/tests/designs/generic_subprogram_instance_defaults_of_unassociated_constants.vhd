-- Instances of generic subprograms whose generic maps leave constants out, associate them with `open`
-- or are absent take the defaults, also defaults computed from earlier generics, for bodies in a package
-- and local ones, and for a generic function of a generic package instance.
package clamp_pkg is
  function clamp generic (constant LO : integer := 0; constant HI : integer := 255)
    parameter (x : integer) return integer;
  function clamp generic (constant LO : real := 0.0; constant HI : real := 1.0)
    parameter (x : real) return real;
end package;

package body clamp_pkg is
  function clamp generic (constant LO : integer := 0; constant HI : integer := 255)
    parameter (x : integer) return integer is
  begin
    if x < LO then
      return LO;
    elsif x > HI then
      return HI;
    end if;
    return x;
  end function;
  function clamp generic (constant LO : real := 0.0; constant HI : real := 1.0)
    parameter (x : real) return real is
  begin
    if x < LO then
      return LO;
    elsif x > HI then
      return HI;
    end if;
    return x;
  end function;
end package body;

package repeat_pkg is
  generic (type t; function add (a, b : t) return t);
  function repeat_add generic (constant TIMES : positive := 2) parameter (x : t) return t;
end package;

package body repeat_pkg is
  function repeat_add generic (constant TIMES : positive := 2) parameter (x : t) return t is
    variable acc : t := x;
  begin
    for i in 2 to TIMES loop
      acc := add(acc, x);
    end loop;
    return acc;
  end function;
end package body;

use work.clamp_pkg.all;
entity tb is
end entity;

architecture sim of tb is
  function clamp_byte is new clamp [integer return integer];
  function clamp_unit is new clamp [real return real];
  function clamp_pct is new clamp [integer return integer] generic map (HI => 100);
  function clamp_neg is new clamp [integer return integer] generic map (LO => -50);
  function window generic (constant BASE : integer := 10; constant SPAN : integer := BASE * 2)
    parameter (x : integer) return boolean is
  begin
    return x >= BASE and x < BASE + SPAN;
  end function;
  function in_default is new window;
  function in_moved is new window generic map (BASE => 100);
  function in_wide is new window generic map (SPAN => 1000);
  function in_open is new window generic map (BASE => open, SPAN => 5);
  function in_open_span is new window generic map (BASE => 4, SPAN => open);
  function iadd (a, b : integer) return integer is
  begin
    return a + b;
  end function;
  package int_repeat is new work.repeat_pkg generic map (t => integer, add => iadd);
  function double is new int_repeat.repeat_add;
  function triple is new int_repeat.repeat_add generic map (TIMES => 3);
begin
  process
  begin
    report "byte " & integer'image(clamp_byte(300)) & " " & integer'image(clamp_byte(-4)) & " " &
      integer'image(clamp_byte(77));
    report "unit " & real'image(clamp_unit(1.5)) & " " & real'image(clamp_unit(-0.5));
    report "pct " & integer'image(clamp_pct(150)) & " " & integer'image(clamp_pct(-1));
    report "neg " & integer'image(clamp_neg(-80)) & " " & integer'image(clamp_neg(999));
    report "window " & boolean'image(in_default(29)) & " " & boolean'image(in_default(30)) & " " &
      boolean'image(in_moved(299)) & " " & boolean'image(in_moved(300)) & " " & boolean'image(in_wide(1009));
    report "open " & boolean'image(in_open(14)) & " " & boolean'image(in_open(15)) & " " &
      boolean'image(in_open_span(11)) & " " & boolean'image(in_open_span(12));
    report "repeat " & integer'image(double(7)) & " " & integer'image(triple(7));
    wait;
  end process;
end architecture;
