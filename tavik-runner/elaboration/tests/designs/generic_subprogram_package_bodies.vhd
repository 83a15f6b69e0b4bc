-- Instances of generic subprograms whose body lies in a package body, made in architectures, processes,
-- packages and package bodies.
package generic_ops is
  function maximum generic (type t; function "<"(a, b : t) return boolean is <>) parameter (a, b : t) return t;
  function repeat generic (count : positive) parameter (s : string) return string;
  procedure swap generic (type t) parameter (a, b : inout t);
  function same generic (type t) parameter (a, b : t) return boolean;
end package;

package body generic_ops is
  function maximum generic (type t; function "<"(a, b : t) return boolean is <>) parameter (a, b : t) return t is
  begin
    if a < b then
      return b;
    end if;
    return a;
  end function;

  function repeat generic (count : positive) parameter (s : string) return string is
    variable result : string(1 to s'length * count);
  begin
    for i in 0 to count - 1 loop
      result(i * s'length + 1 to (i + 1) * s'length) := s;
    end loop;
    return result;
  end function;

  procedure swap generic (type t) parameter (a, b : inout t) is
    variable keep : t;
  begin
    keep := a;
    a := b;
    b := keep;
  end procedure;

  function same generic (type t) parameter (a, b : t) return boolean is
  begin
    return a = b;
  end function;
end package body;

package helpers is
  function max_int is new work.generic_ops.maximum generic map (t => integer);
  function twice is new work.generic_ops.repeat generic map (count => 2);
  function describe(n : integer) return string;
end package;

package body helpers is
  function thrice is new work.generic_ops.repeat generic map (count => 3);

  function describe(n : integer) return string is
  begin
    return thrice(integer'image(n));
  end function;
end package body;

use work.helpers.all;

entity child is
  generic (type element; first, second : element; function image(x : element) return string);
end entity;

architecture a of child is
  procedure swap_element is new work.generic_ops.swap generic map (t => element);
begin
  process
    variable x : element := first;
    variable y : element := second;
  begin
    swap_element(x, y);
    report "child swapped " & image(x) & " " & image(y);
    wait;
  end process;
end architecture;

use work.helpers.all;

entity tb is
end entity;

architecture a of tb is
  function min_real is new work.generic_ops.maximum generic map (t => real, "<" => ">");
  function same_bits is new work.generic_ops.same generic map (t => bit_vector);
  function real_image(x : real) return string is
  begin
    return real'image(x);
  end function;
  function int_image(x : integer) return string is
  begin
    return integer'image(x);
  end function;
begin
  u1 : entity work.child generic map (element => integer, first => 1, second => 2, image => int_image);
  u2 : entity work.child generic map (element => real, first => 0.5, second => 1.5, image => real_image);

  process
    procedure swap_char is new work.generic_ops.swap generic map (t => character);
    function max_char is new work.generic_ops.maximum generic map (t => character);
    variable c, d : character := 'c';
  begin
    d := 'd';
    swap_char(c, d);
    report "max " & integer'image(max_int(3, 9)) & " " & max_char('a', 'z') & " " & real'image(min_real(2.5, 1.5));
    report "repeat " & twice("ab") & " " & describe(7);
    report "swapped " & c & d;
    report "same " & boolean'image(same_bits("101", "101")) & " " & boolean'image(same_bits("101", "100"));
    wait;
  end process;
end architecture;
