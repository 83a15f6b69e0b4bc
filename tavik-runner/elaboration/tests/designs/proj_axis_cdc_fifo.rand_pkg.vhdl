library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

-- xorshift32: a small generator whose sequence both ends of a bench can compute alike.
package rand_pkg is
  subtype rand_t is unsigned(31 downto 0);
  function next_rand(x : rand_t) return rand_t;
  procedure draw(variable state : inout rand_t; constant n : in positive; variable value : out natural);
end package;

package body rand_pkg is
  function next_rand(x : rand_t) return rand_t is
    variable r : rand_t := x;
  begin
    r := r xor shift_left(r, 13);
    r := r xor shift_right(r, 17);
    r := r xor shift_left(r, 5);
    return r;
  end function;

  procedure draw(variable state : inout rand_t; constant n : in positive; variable value : out natural) is
  begin
    state := next_rand(state);
    value := to_integer(state(23 downto 8)) mod n;
  end procedure;
end package body;
