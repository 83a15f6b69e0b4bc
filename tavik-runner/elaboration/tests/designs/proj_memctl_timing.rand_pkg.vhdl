library ieee;
use ieee.std_logic_1164.all;
use ieee.math_real.all;
use ieee.numeric_std.all;

-- A random source over ieee.math_real.uniform, kept in a protected type so that processes can share it.
package rand_pkg is
  type rand_t is protected
    procedure seed(s1, s2 : positive);
    impure function below(n : positive) return natural;
    impure function chance(percent : natural) return boolean;
    impure function vector(width : positive) return unsigned;
  end protected;
end package;

package body rand_pkg is
  type rand_t is protected body
    variable seed1 : positive := 1;
    variable seed2 : positive := 1;

    procedure seed(s1, s2 : positive) is
    begin
      seed1 := s1;
      seed2 := s2;
    end procedure;

    impure function below(n : positive) return natural is
      variable r : real;
    begin
      uniform(seed1, seed2, r);
      return integer(floor(r * real(n)));
    end function;

    impure function chance(percent : natural) return boolean is
    begin
      return below(100) < percent;
    end function;

    impure function vector(width : positive) return unsigned is
      variable v : unsigned(width - 1 downto 0);
    begin
      for i in v'range loop
        v(i) := '1' when below(2) = 1 else '0';
      end loop;
      return v;
    end function;
  end protected body;
end package body;
