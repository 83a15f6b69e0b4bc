library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

-- Classic CAN base frames: the fields, the CRC-15 and bit stuffing (a bit of the other value after five
-- equal ones, from the start of frame to the end of the CRC).
package can_pkg is
  subtype can_id_t is std_logic_vector(10 downto 0);
  subtype crc15_t is std_logic_vector(14 downto 0);
  type can_data_t is array (0 to 7) of std_logic_vector(7 downto 0);

  type can_frame_t is record
    id   : can_id_t;
    rtr  : std_logic;
    dlc  : natural range 0 to 8;
    data : can_data_t;
  end record;

  constant CRC15_POLY : crc15_t := "100010110011001";   -- x"4599"
  constant DOMINANT   : std_logic := '0';
  constant RECESSIVE  : std_logic := '1';
  constant MAX_BITS   : positive := 1 + 11 + 3 + 4 + 64 + 15;

  function crc15_step(crc : crc15_t; b : std_logic) return crc15_t;
  -- The bits a frame sends from the start of frame to the end of the CRC, before stuffing.
  function unstuffed_length(f : can_frame_t) return natural;
  function frame_bit(f : can_frame_t; crc : crc15_t; n : natural) return std_logic;
  function frame_crc(f : can_frame_t) return crc15_t;
  function image(f : can_frame_t) return string;
end package;

package body can_pkg is
  function crc15_step(crc : crc15_t; b : std_logic) return crc15_t is
    variable r : crc15_t := crc(13 downto 0) & '0';
  begin
    if (b xor crc(14)) = '1' then
      r := r xor CRC15_POLY;
    end if;
    return r;
  end function;

  function unstuffed_length(f : can_frame_t) return natural is
  begin
    if f.rtr = '1' then
      return 1 + 11 + 3 + 4 + 15;
    end if;
    return 1 + 11 + 3 + 4 + 8 * f.dlc + 15;
  end function;

  -- Bit n: start of frame, identifier, RTR, IDE, r0, DLC, data, CRC.
  function frame_bit(f : can_frame_t; crc : crc15_t; n : natural) return std_logic is
    constant data_bits : natural := unstuffed_length(f) - 34;
    constant dlc_v     : std_logic_vector(3 downto 0) := std_logic_vector(to_unsigned(f.dlc, 4));
    variable k         : natural;
  begin
    if n = 0 then
      return DOMINANT;
    elsif n <= 11 then
      return f.id(11 - n);
    elsif n = 12 then
      return f.rtr;
    elsif n = 13 or n = 14 then
      return DOMINANT;
    elsif n <= 18 then
      return dlc_v(18 - n);
    elsif n < 19 + data_bits then
      k := n - 19;
      return f.data(k / 8)(7 - k mod 8);
    end if;
    return crc(14 - (n - 19 - data_bits));
  end function;

  function frame_crc(f : can_frame_t) return crc15_t is
    variable crc : crc15_t := (others => '0');
  begin
    for n in 0 to unstuffed_length(f) - 16 loop
      crc := crc15_step(crc, frame_bit(f, crc, n));
    end loop;
    return crc;
  end function;

  function image(f : can_frame_t) return string is
    variable s : string(1 to 24) := (others => ' ');
  begin
    for i in 0 to f.dlc - 1 loop
      s(3 * i + 1 to 3 * i + 2) := to_hstring(f.data(i));
    end loop;
    if f.rtr = '1' then
      return "id " & to_hstring(f.id) & " remote dlc " & integer'image(f.dlc);
    end if;
    return "id " & to_hstring(f.id) & " dlc " & integer'image(f.dlc) & " [" & s(1 to maximum(3 * f.dlc - 1, 0)) & "]";
  end function;
end package body;
