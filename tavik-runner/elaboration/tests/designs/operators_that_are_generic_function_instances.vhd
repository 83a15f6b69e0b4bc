-- Operators declared as instances of generic functions, in a package and in an architecture: binary and
-- unary, written as operators and in prefix form, beside plain overloads of the same operator, an operator
-- that is an alias of an instance, in a constant's value at elaboration and in a concurrent assignment.
package fixed_ops is
  type fixed is record
    mant : integer;
    frac : natural;
  end record;
  function add generic (constant SAT : integer := integer'high) parameter (a, b : fixed) return fixed;
  function negate generic (constant BIAS : integer := 0) parameter (a : fixed) return fixed;
  function "+" is new add generic map (SAT => 1000);
  function "-" is new negate;
  function image (f : fixed) return string;
end package;

package body fixed_ops is
  function add generic (constant SAT : integer := integer'high) parameter (a, b : fixed) return fixed is
    variable m : integer := a.mant + b.mant;
  begin
    if m > SAT then
      m := SAT;
    end if;
    return (m, a.frac);
  end function;

  function negate generic (constant BIAS : integer := 0) parameter (a : fixed) return fixed is
  begin
    return (BIAS - a.mant, a.frac);
  end function;

  function image (f : fixed) return string is
  begin
    return integer'image(f.mant) & "/2**" & integer'image(f.frac);
  end function;
end package body;

use work.fixed_ops.all;
entity tb is
end entity;

architecture sim of tb is
  function scale generic (constant K : integer) parameter (a : fixed; n : integer) return fixed is
  begin
    return (a.mant * n * K, a.frac);
  end function;
  function "*" is new scale generic map (K => 1);
  -- A plain overload of "*" beside the instance.
  function "*" (a, b : fixed) return fixed is
  begin
    return (a.mant * b.mant, a.frac + b.frac);
  end function;
  function sub generic (constant OFS : integer) parameter (a, b : fixed) return fixed is
  begin
    return (a.mant - b.mant + OFS, a.frac);
  end function;
  function sub0 is new sub generic map (OFS => 0);
  alias "-" is sub0 [fixed, fixed return fixed];
  constant HALF : fixed := (1, 1);
  constant SUM : fixed := HALF + HALF + (999, 1);
  constant NEG : fixed := -HALF;
  signal x : fixed := (3, 2);
  signal y : fixed;
begin
  y <= x * 4 + HALF;

  process
  begin
    report "sum " & image(SUM) & " neg " & image(NEG) & " prefix " & image("+"(HALF, HALF));
    report "plain " & image(HALF * (5, 3)) & " instance " & image(HALF * 6) & " unary " & image(-(-x)) &
      " alias " & image(SUM - HALF);
    wait for 1 ns;
    report "y " & image(y);
    x <= (300, 2);
    wait for 1 ns;
    report "y " & image(y);
    wait;
  end process;
end architecture;
