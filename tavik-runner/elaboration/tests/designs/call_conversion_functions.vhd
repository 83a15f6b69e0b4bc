-- Conversion functions in the associations of out and inout variable parameters: a function of one
-- parameter around the formal takes the formal's value back into the actual, one around the actual of an
-- inout formal gives the formal its first value. The subprograms come from a package with a body.
package conversions is
  function to_int(v : real) return integer;
  function to_real(v : integer) return real;
  function to_bit(v : boolean) return bit;
  function to_boolean(v : bit) return boolean;
  procedure get_real(variable r : out real);
  procedure scale(variable x : inout real);
  procedure flip(variable b : inout bit);
end package conversions;

package body conversions is
  function to_int(v : real) return integer is
  begin
    return integer(v * 10.0);
  end function to_int;

  function to_real(v : integer) return real is
  begin
    return real(v) / 10.0;
  end function to_real;

  function to_bit(v : boolean) return bit is
  begin
    if v then
      return '1';
    end if;
    return '0';
  end function to_bit;

  function to_boolean(v : bit) return boolean is
  begin
    return v = '1';
  end function to_boolean;

  procedure get_real(variable r : out real) is
  begin
    r := 2.6;
  end procedure get_real;

  procedure scale(variable x : inout real) is
  begin
    x := x * 3.0;
  end procedure scale;

  procedure flip(variable b : inout bit) is
  begin
    b := not b;
  end procedure flip;
end package body conversions;

use work.conversions.all;

entity tb is
end entity tb;

architecture sim of tb is
begin
  process
    variable tenths : integer;
    variable flag : boolean := false;
    type flags is array (0 to 1) of boolean;
    variable both : flags := (true, false);
  begin
    get_real(to_int(r) => tenths);
    report "tenths = " & integer'image(tenths);
    scale(to_int(x) => to_real(tenths));
    report "tenths = " & integer'image(tenths);
    flip(to_boolean(b) => to_bit(flag));
    report "flag = " & boolean'image(flag);
    flip(to_boolean(b) => to_bit(both(0)));
    report "both = " & boolean'image(both(0)) & " " & boolean'image(both(1));
    wait;
  end process;
end architecture sim;
