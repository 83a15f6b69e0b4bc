-- Checker helpers written once as generic subprograms and instantiated per type: a generic
-- check_equal procedure with the type and its image as generics (for integer, std_logic_vector and an
-- enumeration), and a generic function that counts the elements of an array meeting a predicate
-- given as a subprogram generic; failures are counted in a shared protected counter.
library ieee;
use ieee.std_logic_1164.all;

package tally_pkg is
  type tally_t is protected
    procedure add(ok : boolean);
    impure function failed return natural;
    impure function total return natural;
  end protected;
end package;

package body tally_pkg is
  type tally_t is protected body
    variable n, bad : natural := 0;
    procedure add(ok : boolean) is
    begin
      n := n + 1;
      if not ok then
        bad := bad + 1;
      end if;
    end procedure;
    impure function failed return natural is
    begin
      return bad;
    end function;
    impure function total return natural is
    begin
      return n;
    end function;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use work.tally_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  shared variable tally : tally_t;
  type color_t is (red, green, blue);

  procedure check_equal_generic
    generic (type t; function image(x : t) return string)
    parameter (got, expected : t; what : string) is
  begin
    tally.add(got = expected);
    if got /= expected then
      report what & ": got " & image(got) & ", expected " & image(expected) severity error;
    else
      report what & ": " & image(got);
    end if;
  end procedure;

  function int_image(x : integer) return string is
  begin
    return integer'image(x);
  end function;
  function slv_image(x : std_logic_vector) return string is
  begin
    return "x""" & to_hstring(x) & """";
  end function;
  function color_image(x : color_t) return string is
  begin
    return color_t'image(x);
  end function;

  procedure check_equal is new check_equal_generic generic map (t => integer, image => int_image);
  procedure check_equal is new check_equal_generic generic map (t => std_logic_vector, image => slv_image);
  procedure check_equal is new check_equal_generic generic map (t => color_t, image => color_image);

  function count_if_generic
    generic (function pred(x : integer) return boolean)
    parameter (v : integer_vector) return natural is
    variable n : natural := 0;
  begin
    for i in v'range loop
      if pred(v(i)) then
        n := n + 1;
      end if;
    end loop;
    return n;
  end function;

  function is_even(x : integer) return boolean is
  begin
    return x mod 2 = 0;
  end function;
  function is_negative(x : integer) return boolean is
  begin
    return x < 0;
  end function;
  function count_even is new count_if_generic generic map (pred => is_even);
  function count_negative is new count_if_generic generic map (pred => is_negative);
begin
  main : process
    constant v : integer_vector := (4, -3, 7, -8, 0, 12, -1);
  begin
    check_equal(count_even(v), 4, "even elements");
    check_equal(count_negative(v), 3, "negative elements");
    check_equal(count_negative(v(1 to 2)), 2, "negative in a slice");
    check_equal(std_logic_vector'(x"3C"), x"3" & x"C", "byte");
    check_equal(std_logic_vector'(x"3C"), x"C3", "swapped byte");
    check_equal(color_t'succ(red), green, "successor");
    check_equal(color_t'high, red, "highest color");
    report "checks " & integer'image(tally.total) & ", failed " & integer'image(tally.failed);
    std.env.stop(tally.failed);
  end process;
end architecture;
