library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
library can_lib;
use can_lib.can_pkg.all;

package can_frames_pkg is
  type frame_array_t is array (natural range <>) of can_frame_t;

  function data_frame(id : natural; bytes : std_logic_vector) return can_frame_t;
  function remote_frame(id : natural; dlc : natural) return can_frame_t;
  -- The stuff bits the frame needs, counted on its bits alone.
  function stuff_bits(f : can_frame_t) return natural;
end package;

package body can_frames_pkg is
  function data_frame(id : natural; bytes : std_logic_vector) return can_frame_t is
    constant b : std_logic_vector(0 to bytes'length - 1) := bytes;
    variable f : can_frame_t := (id => std_logic_vector(to_unsigned(id, 11)), rtr => '0', dlc => bytes'length / 8,
                                 data => (others => x"00"));
  begin
    for i in 0 to f.dlc - 1 loop
      f.data(i) := b(8 * i to 8 * i + 7);
    end loop;
    return f;
  end function;

  function remote_frame(id : natural; dlc : natural) return can_frame_t is
  begin
    return (id => std_logic_vector(to_unsigned(id, 11)), rtr => '1', dlc => dlc, data => (others => x"00"));
  end function;

  function stuff_bits(f : can_frame_t) return natural is
    constant crc : crc15_t := frame_crc(f);
    variable run, count : natural := 0;
    variable last, b    : std_logic;
  begin
    for n in 0 to unstuffed_length(f) - 1 loop
      b := frame_bit(f, crc, n);
      if n > 0 and b = last then
        run := run + 1;
      else
        run := 1;
      end if;
      last := b;
      if run = 5 then
        count := count + 1;
        run  := 1;
        last := not b;
      end if;
    end loop;
    return count;
  end function;
end package body;
