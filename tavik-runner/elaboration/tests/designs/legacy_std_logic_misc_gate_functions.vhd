-- The gate functions of std_logic_misc that old netlists call (fun_maj23,
-- fun_mux2x1) and its reductions of a vector with weak values.
library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_misc.all;

entity tb is
end tb;

architecture bench of tb is
begin
  process
    variable v : std_logic_vector(3 downto 0) := "1H0L";
    variable bv : bit_vector(3 downto 0);
  begin
    report "maj23(1,0,1) " & std_logic'image(fun_maj23('1', '0', '1'))
      & " mux2x1 " & std_logic'image(fun_mux2x1('1', '0', '1'))
      & " and_reduce(1H0L) " & std_logic'image(and_reduce(v))
      & " or_reduce " & std_logic'image(or_reduce(v));
    bv := to_bitvector(v);
    report "to bits " & integer'image(bit'pos(bv(3))) & integer'image(bit'pos(bv(2)))
      & integer'image(bit'pos(bv(1))) & integer'image(bit'pos(bv(0)));
    wait;
  end process;
end bench;
