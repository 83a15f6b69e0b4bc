library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package conv_pkg is
  type pair_t is record
    lo, hi : unsigned(3 downto 0);
  end record;
  type pair_array is array (natural range <>) of pair_t;
  function to_pair(v : std_ulogic_vector(7 downto 0)) return pair_t;
  function to_slv(p : pair_t) return std_ulogic_vector;
  function width_for(n : positive) return positive;
end package conv_pkg;

package body conv_pkg is
  function to_pair(v : std_ulogic_vector(7 downto 0)) return pair_t is
  begin
    return (lo => unsigned(v(3 downto 0)), hi => unsigned(v(7 downto 4)));
  end function;
  function to_slv(p : pair_t) return std_ulogic_vector is
  begin
    return std_ulogic_vector(p.hi & p.lo);
  end function;
  function width_for(n : positive) return positive is
  begin
    if n <= 2 then
      return 1;
    end if;
    return 1 + width_for((n + 1) / 2);
  end function;
end package body conv_pkg;
