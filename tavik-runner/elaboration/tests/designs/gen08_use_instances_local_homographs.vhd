package conv_gp is
  generic (type t; function from_int (i : integer) return t; function img (x : t) return string);
  function convert (i : integer) return t;
  function describe (x : t) return string;
  constant unit_value : t;
end package;
package body conv_gp is
  constant unit_value : t := from_int(1);
  function convert (i : integer) return t is begin return from_int(i); end function;
  function describe (x : t) return string is begin return "[" & img(x) & "]"; end function;
end package body;

package helpers is
  function to_r (i : integer) return real;
  function to_b (i : integer) return boolean;
  function bimg (b : boolean) return string;
end package;
package body helpers is
  function to_r (i : integer) return real is begin return real(i) / 2.0; end function;
  function to_b (i : integer) return boolean is begin return i /= 0; end function;
  function bimg (b : boolean) return string is begin return boolean'image(b); end function;
end package body;

use work.helpers.all;
package real_conv is new work.conv_gp generic map (t => real, from_int => to_r, img => real'image);
use work.helpers.all;
package bool_conv is new work.conv_gp generic map (t => boolean, from_int => to_b, img => bimg);

entity tb is end entity;
use work.real_conv.all;
use work.bool_conv.all;
architecture a of tb is
  function describe (x : integer) return string is begin return "int " & integer'image(x); end function;
begin
  process
    variable r : real;
    variable b : boolean;
  begin
    r := convert(5);
    b := convert(0);
    report describe(r) & " " & describe(b) & " " & describe(7) & " " & describe(work.real_conv.unit_value);
    assert r = 2.5 and not b and work.bool_conv.unit_value severity failure;
    assert describe(true) = "[true]" severity failure;
    wait;
  end process;
end architecture;
