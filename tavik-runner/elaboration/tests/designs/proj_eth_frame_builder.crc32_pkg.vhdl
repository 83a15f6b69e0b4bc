library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

-- CRC-32 of IEEE 802.3: reflected, polynomial x"EDB88320", register preset to ones, result inverted.
package crc32_pkg is
  subtype crc_t is std_logic_vector(31 downto 0);
  subtype byte_t is std_logic_vector(7 downto 0);
  type byte_array_t is array (natural range <>) of byte_t;
  type crc_table_t is array (0 to 255) of crc_t;

  constant CRC_POLY    : crc_t := x"EDB88320";
  constant CRC_INIT    : crc_t := x"FFFFFFFF";
  -- The register after a frame followed by its own check sequence.
  constant CRC_RESIDUE : crc_t := x"DEBB20E3";

  function make_table return crc_table_t;
  constant CRC_TABLE : crc_table_t;

  function crc_bitwise(crc : crc_t; b : byte_t) return crc_t;
  function crc_update(crc : crc_t; b : byte_t) return crc_t;
  function crc32(data : byte_array_t) return crc_t;
  function crc32(s : string) return crc_t;
  function to_bytes(s : string) return byte_array_t;
  -- The four bytes sent for a check sequence, lowest first.
  function fcs_bytes(crc : crc_t) return byte_array_t;
end package;

package body crc32_pkg is
  function crc_bitwise(crc : crc_t; b : byte_t) return crc_t is
    variable r : crc_t := crc;
  begin
    r(7 downto 0) := r(7 downto 0) xor b;
    for i in 0 to 7 loop
      if r(0) = '1' then
        r := ('0' & r(31 downto 1)) xor CRC_POLY;
      else
        r := '0' & r(31 downto 1);
      end if;
    end loop;
    return r;
  end function;

  function make_table return crc_table_t is
    variable t : crc_table_t;
  begin
    for i in t'range loop
      t(i) := crc_bitwise(x"00000000", std_logic_vector(to_unsigned(i, 8)));
    end loop;
    return t;
  end function;

  constant CRC_TABLE : crc_table_t := make_table;

  function crc_update(crc : crc_t; b : byte_t) return crc_t is
    constant idx : natural := to_integer(unsigned(crc(7 downto 0) xor b));
  begin
    return (x"00" & crc(31 downto 8)) xor CRC_TABLE(idx);
  end function;

  function crc32(data : byte_array_t) return crc_t is
    variable r : crc_t := CRC_INIT;
  begin
    for i in data'range loop
      r := crc_update(r, data(i));
    end loop;
    return not r;
  end function;

  function to_bytes(s : string) return byte_array_t is
    variable r : byte_array_t(0 to s'length - 1);
  begin
    for i in s'range loop
      r(i - s'low) := std_logic_vector(to_unsigned(character'pos(s(i)), 8));
    end loop;
    return r;
  end function;

  function crc32(s : string) return crc_t is
  begin
    return crc32(to_bytes(s));
  end function;

  function fcs_bytes(crc : crc_t) return byte_array_t is
  begin
    return (crc(7 downto 0), crc(15 downto 8), crc(23 downto 16), crc(31 downto 24));
  end function;
end package body;
