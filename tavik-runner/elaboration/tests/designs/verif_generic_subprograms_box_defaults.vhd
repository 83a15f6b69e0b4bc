library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package checker_gpkg is
  generic (
    type t;
    function "=" (a, b : t) return boolean is <>;
    function to_string (x : t) return string is <>
  );
  procedure check_equal(got, exp : t; msg : string);
  impure function failures return natural;
end package;

package body checker_gpkg is
  type counter_t is protected
    procedure inc;
    impure function get return natural;
  end protected;
  type counter_t is protected body
    variable n : natural := 0;
    procedure inc is begin n := n + 1; end procedure;
    impure function get return natural is begin return n; end function;
  end protected body;
  shared variable fails : counter_t;
  procedure check_equal(got, exp : t; msg : string) is
  begin
    if got = exp then
      report msg & ": pass (" & to_string(got) & ")";
    else
      fails.inc;
      report msg & ": got " & to_string(got) & ", expected " & to_string(exp) severity error;
    end if;
  end procedure;
  impure function failures return natural is begin return fails.get; end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package checks is
  package int_check is new work.checker_gpkg generic map (t => integer);
  package slv_check is new work.checker_gpkg generic map (t => std_logic_vector);
  function nocase_eq(a, b : character) return boolean;
  package chr_check is new work.checker_gpkg generic map (t => character, "=" => nocase_eq);
end package;
package body checks is
  function up(c : character) return character is
  begin
    if c >= 'a' and c <= 'z' then return character'val(character'pos(c) - 32); end if;
    return c;
  end function;
  function nocase_eq(a, b : character) return boolean is
  begin
    return up(a) = up(b);
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.checks.all;

entity tb is end entity;
architecture sim of tb is
  function swap_if generic (type e) parameter (c : boolean; a, b : e) return e is
  begin
    if c then return b; else return a; end if;
  end function;
  function pick_int is new swap_if generic map (e => integer);
  function pick_slv is new swap_if generic map (e => std_logic_vector);

  procedure swap generic (type e) parameter (variable a, b : inout e) is
    variable tmp : e;
  begin
    tmp := a; a := b; b := tmp;
  end procedure;
  procedure swap_int is new swap generic map (e => integer);
  procedure swap_real is new swap generic map (e => real);

  function max_of generic (type e; function "<" (l, r : e) return boolean is <>)
    parameter (a, b : e) return e is
  begin
    if a < b then return b; end if;
    return a;
  end function;
  function max_u is new max_of generic map (e => unsigned);
  function max_nat is new max_of generic map (e => natural);
  function max_rev is new max_of generic map (e => natural, "<" => ">");
begin
  process
    variable x : integer := 3;
    variable y : integer := 11;
    variable r1 : real := 1.5;
    variable r2 : real := -2.25;
  begin
    int_check.check_equal(pick_int(false, 4, 9), 4, "pick false");
    int_check.check_equal(pick_int(true, 4, 9), 9, "pick true");
    slv_check.check_equal(pick_slv(true, "0011", "1100"), "1100", "pick slv");
    slv_check.check_equal(pick_slv(false, "0011", "1100"), "1100", "pick slv wrong");
    swap_int(x, y);
    int_check.check_equal(x, 11, "swapped x");
    int_check.check_equal(y, 3, "swapped y");
    swap_real(r1, r2);
    report "reals " & real'image(r1) & " " & real'image(r2);
    int_check.check_equal(to_integer(max_u(to_unsigned(5, 4), to_unsigned(12, 4))), 12, "max unsigned");
    int_check.check_equal(max_nat(7, 2), 7, "max nat");
    int_check.check_equal(max_rev(7, 2), 2, "max reversed");
    chr_check.check_equal('q', 'Q', "nocase");
    chr_check.check_equal('q', 'R', "nocase fail");
    report "failures int=" & integer'image(int_check.failures) & " slv=" &
           integer'image(slv_check.failures) & " chr=" & integer'image(chr_check.failures);
    std.env.finish(int_check.failures + slv_check.failures + chr_check.failures);
  end process;
end architecture;
