-- Instances of a generic function as actuals of subprogram generics of a generic reduction package, over
-- integer vectors and strings; reducing a null slice reads its first element and ends the run.
package reduce_gen is
  generic (type elem_t; type vec_t; function combine (a, b : elem_t) return elem_t;
           function element (v : vec_t; i : natural) return elem_t; function length (v : vec_t) return natural);
  function reduce (v : vec_t) return elem_t;
end package;
package body reduce_gen is
  function reduce (v : vec_t) return elem_t is
    variable acc : elem_t := element(v, 0);
  begin
    for i in 1 to length(v) - 1 loop
      acc := combine(acc, element(v, i));
    end loop;
    return acc;
  end function;
end package body;

package generic_ops is
  function pick_larger generic (type t; function "<" (a, b : t) return boolean) parameter (a, b : t) return t;
end package;
package body generic_ops is
  function pick_larger generic (type t; function "<" (a, b : t) return boolean) parameter (a, b : t) return t is
  begin
    if a < b then
      return b;
    else
      return a;
    end if;
  end function;
end package body;

use work.generic_ops.all;
entity tb is end;
architecture sim of tb is
  function larger_int is new pick_larger generic map (t => integer, "<" => "<");
  function at_index (v : integer_vector; i : natural) return integer is
  begin
    return v(v'low + i);
  end function;
  function count (v : integer_vector) return natural is
  begin
    return v'length;
  end function;
  function plus (a, b : integer) return integer is
  begin
    return a + b;
  end function;
  package max_of is new work.reduce_gen
    generic map (elem_t => integer, vec_t => integer_vector, combine => larger_int, element => at_index, length => count);
  package sum_of is new work.reduce_gen
    generic map (elem_t => integer, vec_t => integer_vector, combine => plus, element => at_index, length => count);
  function char_at (s : string; i : natural) return character is
  begin
    return s(s'low + i);
  end function;
  function str_len (s : string) return natural is
  begin
    return s'length;
  end function;
  function larger_char is new pick_larger generic map (t => character, "<" => "<");
  package max_char is new work.reduce_gen
    generic map (elem_t => character, vec_t => string, combine => larger_char, element => char_at, length => str_len);
begin
  process
    constant v : integer_vector(5 to 9) := (4, -8, 15, 16, -23);
  begin
    report "max " & integer'image(max_of.reduce(v)) & " sum " & integer'image(sum_of.reduce(v));
    report "max of one " & integer'image(max_of.reduce((0 => 42)));
    report "max char " & max_char.reduce("generic") & " " & max_char.reduce(string'("a"));
    report "empty sum " & integer'image(sum_of.reduce(v(5 to 4)));
    wait;
  end process;
end;
