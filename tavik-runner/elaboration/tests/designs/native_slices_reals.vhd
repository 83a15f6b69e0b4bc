-- Slices of unconstrained parameters in both directions, slices returned on the temp stack, a null slice,
-- a local variable shaped by a parameter, a record with an unconstrained field, the rounding, sign changes
-- and division of reals, and a slice outside its array at the end.
library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity tb;

architecture sim of tb is
  type pair is record
    bits : std_logic_vector;
    n : integer;
  end record;

  function middle(v : std_logic_vector) return std_logic_vector is
  begin
    return v(v'left - 1 downto v'right + 1);
  end function;

  function part(v : std_logic_vector; l, r : integer) return std_logic_vector is
    variable t : std_logic_vector(v'range);
  begin
    t := v;
    if v'ascending then
      return t(l to r);
    else
      return t(l downto r);
    end if;
  end function;

  function ones(v : std_logic_vector) return natural is
    variable n : natural := 0;
  begin
    for i in v'range loop
      if v(i) = '1' then
        n := n + 1;
      end if;
    end loop;
    return n;
  end function;

  function weight(p : pair) return integer is
  begin
    return p.n + ones(p.bits(p.bits'high downto p.bits'low + 1));
  end function;
begin
  process
    variable v : std_logic_vector(15 downto 0) := x"A5C3";
    variable u : std_logic_vector(0 to 11) := x"F0E";
    variable s : integer := 0;
    variable r : real;
    variable p : pair(bits(7 downto 0));
  begin
    for k in 1 to 50 loop
      s := s + ones(middle(v)) + 3 * ones(part(u, 2, 9)) + 7 * ones(part(v, 12, 3));
      v := v(14 downto 0) & v(15);
      u := u(11) & u(0 to 10);
    end loop;
    report "ones " & integer'image(s) & " " & to_string(v) & " " & to_string(u);
    report "null slice has " & integer'image(ones(part(v, 3, 4))) & " ones";
    for k in -5 to 5 loop
      r := real(k) / 2.0;
      report real'image(r) & " rounds to " & integer'image(integer(r)) & ", abs " & real'image(abs r) &
        ", negated " & real'image(-r) & ", over 3 " & real'image(r / 3.0);
    end loop;
    p.bits := x"3D";
    p.n := 4;
    report "weight " & integer'image(weight(p));
    s := ones(part(v, 16, 3));
    report "not reached";
    wait;
  end process;
end architecture sim;
