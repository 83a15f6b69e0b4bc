library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.conv_pkg.all;

entity swapper is
  port (i : in pair_t; o : out pair_t; sum : out unsigned);
end entity swapper;

architecture rtl of swapper is
begin
  o <= (lo => i.hi, hi => i.lo);
  sum <= resize(i.lo, sum'length) + i.hi;
end architecture rtl;
