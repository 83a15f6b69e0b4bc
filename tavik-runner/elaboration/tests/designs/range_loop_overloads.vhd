-- A loop over 'RANGE of an array with an INTEGER index takes INTEGER, which picks among the overloads of
-- MATH_REAL and the predefined operators.
library ieee;
use ieee.math_real.all;

entity tb is
end entity;

architecture a of tb is
  type bits_t is array (integer range <>) of bit;

  function weight(x : bits_t) return real is
    variable r : real := 0.0;
    variable v : bits_t(x'high downto x'low);
  begin
    v := x;
    for i in v'range loop
      if v(i) = '1' then
        r := r + (2.0 ** i);
      end if;
    end loop;
    for i in x'reverse_range loop
      r := r + 2.0 ** i;
    end loop;
    return r;
  end function;
begin
  process
    variable w : bits_t(2 downto -2) := "10101";
  begin
    report real'image(weight(w));
    wait;
  end process;
end architecture;
