library ieee;
use ieee.std_logic_1164.all;

package crc32_pkg is
  subtype crc_t is std_ulogic_vector(31 downto 0);
  subtype byte_t is std_ulogic_vector(7 downto 0);
  constant CRC_INIT : crc_t := x"FFFFFFFF";
  constant CRC_POLY_REFLECTED : crc_t := x"EDB88320";
  -- One byte into a running (reflected) CRC-32.
  function crc32_update(crc : crc_t; b : byte_t) return crc_t;
  function crc32_of(s : string) return crc_t;
end package crc32_pkg;

package body crc32_pkg is
  function crc32_update(crc : crc_t; b : byte_t) return crc_t is
    variable c : crc_t := crc;
  begin
    c(7 downto 0) := c(7 downto 0) xor b;
    for i in 1 to 8 loop
      if c(0) = '1' then
        c := ('0' & c(31 downto 1)) xor CRC_POLY_REFLECTED;
      else
        c := '0' & c(31 downto 1);
      end if;
    end loop;
    return c;
  end function;

  function crc32_of(s : string) return crc_t is
    variable c : crc_t := CRC_INIT;
  begin
    for i in s'range loop
      c := crc32_update(c, byte_t(ieee.numeric_std.to_unsigned(character'pos(s(i)), 8)));
    end loop;
    return not c;
  end function;
end package body crc32_pkg;
