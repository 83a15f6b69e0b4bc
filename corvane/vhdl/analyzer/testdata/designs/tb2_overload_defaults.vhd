-- Overload resolution as check libraries need it: procedures told apart by defaulted
-- parameters and named association, a defaulted impure function called without
-- parentheses inside expressions, a function named like an enumeration literal,
-- check_equal overloads over unsigned/natural/integer with literals and bit strings; aliases
-- whose signatures name a type alias, a subtype, natural and fully selected marks.
library ieee; use ieee.std_logic_1164.all, ieee.numeric_std.all;
package ov2_check_pkg is
  type level_t is (low, mid, high);
  procedure p (x : integer := 0; y : string := "");
  procedure p (s : string);
  impure function rnd (scale : real := 1.0) return real;
  function high return integer;
  function check_equal (got : unsigned; expected : natural) return boolean;
  function check_equal (got : unsigned; expected : unsigned) return boolean;
  function check_equal (got : natural; expected : unsigned) return boolean;
  function check_equal (got, expected : integer) return boolean;
end;
package body ov2_check_pkg is
  procedure p (x : integer := 0; y : string := "") is begin report integer'image(x) & y; end;
  procedure p (s : string) is begin report s; end;
  impure function rnd (scale : real := 1.0) return real is begin return 0.5 * scale; end;
  function high return integer is begin return 9; end;
  function check_equal (got : unsigned; expected : natural) return boolean is begin return got = expected; end;
  function check_equal (got : unsigned; expected : unsigned) return boolean is begin return got = expected; end;
  function check_equal (got : natural; expected : unsigned) return boolean is begin return got = expected; end;
  function check_equal (got, expected : integer) return boolean is begin return got = expected; end;
end;
library ieee; use ieee.std_logic_1164.all, ieee.numeric_std.all;
use work.ov2_check_pkg.all;
entity tb2_overload_defaults is end;
architecture tb of tb2_overload_defaults is
begin
  process
    variable r : real;
    variable u : unsigned(7 downto 0) := x"05";
    variable lv : level_t := high;
    variable k : integer := high;
  begin
    p("abc");
    p(y => "abc");
    p;
    p(3);
    p(3, "x");
    r := rnd;
    r := rnd * 2.0 + rnd(3.0) + rnd(scale => 2.0);
    assert check_equal(u, 5) and check_equal(5, u) and check_equal(u, u) and check_equal(3, 3);
    assert check_equal(u, x"05");
    assert lv = high and k = high;
    wait;
  end process;
end;

library ieee; use ieee.std_logic_1164.all, ieee.numeric_std.all;
package ov2_alias_pkg is
  alias word is std_logic_vector;
  subtype byte is std_logic_vector(7 downto 0);
  function f (x : std_logic_vector) return string;
  function f (x : integer) return string;
  alias fw is f [word return string];
  alias fb is f [byte return string];
  alias fi is f [natural return string];
  alias fu is ieee.numeric_std.to_hstring [ieee.numeric_std.unsigned return std.standard.string];
end;
package body ov2_alias_pkg is
  function f (x : std_logic_vector) return string is begin return to_hstring(x); end;
  function f (x : integer) return string is begin return integer'image(x); end;
end;
library ieee; use ieee.std_logic_1164.all, ieee.numeric_std.all;
use work.ov2_alias_pkg.all;
entity tb2_alias_marks is end;
architecture tb of tb2_alias_marks is
  function f (x : boolean) return string is begin return boolean'image(x); end;
begin
  process begin
    report fw(x"12") & fb(x"34") & fi(5) & fu(unsigned'(x"7"));
    wait;
  end process;
end;
