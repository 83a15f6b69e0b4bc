library ieee;
use ieee.std_logic_1164.all, ieee.numeric_std.all;
package math_pkg is
  function checksum(v : unsigned) return natural;
end package math_pkg;
package body math_pkg is
  function checksum(v : unsigned) return natural is
    variable s : natural := 0;
  begin
    for i in v'range loop
      if v(i) = '1' then s := s + i + 1; end if;
    end loop;
    return s;
  end function checksum;
end package body math_pkg;
