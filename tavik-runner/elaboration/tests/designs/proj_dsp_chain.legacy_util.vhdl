-- Helpers of the older IP blocks, kept in plain VHDL-93.
library ieee;
use ieee.std_logic_1164.all;

package legacy_util is
  function log2_ceil(n : natural) return natural;
  function slv_to_hex(v : std_logic_vector) return string;
end legacy_util;

package body legacy_util is
  function log2_ceil(n : natural) return natural is
    variable r : natural := 0;
  begin
    while 2 ** r < n loop
      r := r + 1;
    end loop;
    return r;
  end log2_ceil;

  function slv_to_hex(v : std_logic_vector) return string is
    constant digits : string(1 to 16) := "0123456789ABCDEF";
    constant n      : natural := (v'length + 3) / 4;
    variable padded : std_logic_vector(4 * n - 1 downto 0) := (others => '0');
    variable result : string(1 to n);
    variable nibble : natural;
  begin
    padded(v'length - 1 downto 0) := v;
    for i in 0 to n - 1 loop
      nibble := 0;
      for b in 3 downto 0 loop
        nibble := nibble * 2;
        if padded(4 * (n - 1 - i) + b) = '1' then
          nibble := nibble + 1;
        end if;
      end loop;
      result(i + 1) := digits(nibble + 1);
    end loop;
    return result;
  end slv_to_hex;
end legacy_util;
