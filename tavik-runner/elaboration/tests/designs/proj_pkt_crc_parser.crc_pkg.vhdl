library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.util_pkg.all;

-- Reflected CRC-32 (IEEE 802.3) byte at a time over a table built at elaboration.
package crc_pkg is
  subtype crc32_t is std_logic_vector(31 downto 0);
  constant CRC32_POLY : crc32_t := x"EDB88320";
  constant CRC32_INIT : crc32_t := x"FFFFFFFF";
  type crc_table_t is array (0 to 255) of crc32_t;
  function make_table(poly : crc32_t) return crc_table_t;
  constant CRC_TABLE : crc_table_t;
  function crc32_update(crc : crc32_t; b : byte_t) return crc32_t;
  function crc32_bitwise(crc : crc32_t; b : byte_t) return crc32_t;
  function crc32_of(data : byte_array) return crc32_t;
  function crc8(data : byte_array; poly : byte_t := x"07") return byte_t;
end package;

package body crc_pkg is
  function make_table(poly : crc32_t) return crc_table_t is
    variable t : crc_table_t;
    variable c : crc32_t;
  begin
    for n in 0 to 255 loop
      c := std_logic_vector(to_unsigned(n, 32));
      for k in 0 to 7 loop
        if c(0) = '1' then
          c := poly xor ('0' & c(31 downto 1));
        else
          c := '0' & c(31 downto 1);
        end if;
      end loop;
      t(n) := c;
    end loop;
    return t;
  end function;

  constant CRC_TABLE : crc_table_t := make_table(CRC32_POLY);

  function crc32_update(crc : crc32_t; b : byte_t) return crc32_t is
    variable idx : natural;
  begin
    idx := to_integer(unsigned(crc(7 downto 0) xor b));
    return CRC_TABLE(idx) xor (x"00" & crc(31 downto 8));
  end function;

  function crc32_bitwise(crc : crc32_t; b : byte_t) return crc32_t is
    variable c : crc32_t := crc;
  begin
    c(7 downto 0) := c(7 downto 0) xor b;
    for k in 0 to 7 loop
      if c(0) = '1' then
        c := (c srl 1) xor CRC32_POLY;
      else
        c := c srl 1;
      end if;
    end loop;
    return c;
  end function;

  function crc32_of(data : byte_array) return crc32_t is
    variable c : crc32_t := CRC32_INIT;
  begin
    for i in data'range loop
      c := crc32_update(c, data(i));
    end loop;
    return not c;
  end function;

  function crc8(data : byte_array; poly : byte_t := x"07") return byte_t is
    variable c : byte_t := (others => '0');
  begin
    for i in data'range loop
      c := c xor data(i);
      for k in 0 to 7 loop
        if c(7) = '1' then
          c := (c(6 downto 0) & '0') xor poly;
        else
          c := c(6 downto 0) & '0';
        end if;
      end loop;
    end loop;
    return c;
  end function;
end package body;
