-- Frames as records of arrays and a frame store as an array of records: aggregates with named and
-- positional elements and others, element and slice assignment through several levels of selection,
-- signal records updated field by field from two processes' drivers of distinct fields, record equality,
-- a checksum over nested arrays, and 'length/'range of fields used in loops.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture bench of tb is
  type byte_array is array (natural range <>) of std_logic_vector(7 downto 0);
  type header_t is record
    src, dst : natural range 0 to 15;
    flags : std_logic_vector(3 downto 0);
  end record;
  type frame_t is record
    hdr : header_t;
    payload : byte_array(0 to 5);
    len : natural range 0 to 6;
  end record;
  type frames_t is array (1 to 3) of frame_t;
  type matrix_t is array (0 to 2) of integer_vector(0 to 3);
  type stats_t is record
    count : natural;
    sums : integer_vector(1 to 3);
  end record;

  constant empty_frame : frame_t := (hdr => (0, 0, "0000"), payload => (others => x"00"), len => 0);

  function checksum(f : frame_t) return natural is
    variable s : natural := f.hdr.src * 16 + f.hdr.dst;
  begin
    for i in 0 to f.len - 1 loop
      s := (s + to_integer(unsigned(f.payload(i)))) mod 256;
    end loop;
    return s;
  end function;

  function image(v : integer_vector) return string is
  begin
    if v'length = 0 then
      return "";
    elsif v'length = 1 then
      return integer'image(v(v'left));
    end if;
    return integer'image(v(v'left)) & "," & image(v(v'left + 1 to v'right));
  end function;

  signal frames : frames_t := (others => empty_frame);
  signal stats : stats_t := (count => 0, sums => (others => 0));
begin
  writer : process
    variable f : frame_t := empty_frame;
    variable m : matrix_t := (others => (others => 0));
  begin
    f.hdr := (src => 3, dst => 12, flags => "1010");
    f.payload(0 to 2) := (x"11", x"22", x"33");
    f.len := 3;
    frames(1) <= f;
    f.payload(3 to 5) := f.payload(0 to 2);
    f.payload(5)(7 downto 4) := "1111";
    f.len := f.payload'length;
    f.hdr.flags(0) := '1';
    frames(2) <= f;
    frames(3) <= (hdr => (1, 2, "0001"), payload => (0 => x"FF", 1 => x"01", others => x"AA"), len => 2);
    wait for 1 ns;
    for i in frames'range loop
      report "frame " & integer'image(i) & ": " & integer'image(frames(i).hdr.src) & "->" &
        integer'image(frames(i).hdr.dst) & " flags " & to_string(frames(i).hdr.flags) & " len " &
        integer'image(frames(i).len) & " checksum " & integer'image(checksum(frames(i))) & " last byte " &
        to_hstring(frames(i).payload(frames(i).payload'high));
    end loop;
    report "frame 1 = frame 2: " & boolean'image(frames(1) = frames(2)) & ", frame 2 hdr = f.hdr: " &
      boolean'image(frames(2).hdr = f.hdr);
    for r in m'range loop
      for c in m(r)'range loop
        m(r)(c) := r * 10 + c;
      end loop;
    end loop;
    m(1) := m(2);
    m(0)(1 to 2) := (-1, -2);
    for r in m'range loop
      report "row " & integer'image(r) & ": " & image(m(r));
    end loop;
    stats.count <= 7;
    wait for 1 ns;
    report "stats count " & integer'image(stats.count) & " sums " & image(stats.sums);
    wait;
  end process;

  summer : process
  begin
    wait for 1 ns;
    for i in frames'range loop
      stats.sums(i) <= checksum(frames(i));
    end loop;
    wait;
  end process;
end architecture;
