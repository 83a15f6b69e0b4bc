-- Edge cases a packet bench meets: empty payloads (null arrays) through functions, concatenation and
-- signals, loops over null and descending ranges, to_hstring and to_string of empty vectors, extreme
-- scalar images, and a final index check that fails as the run's error.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture bench of tb is
  type byte_array is array (natural range <>) of std_ulogic_vector(7 downto 0);

  function checksum(p : byte_array) return std_ulogic_vector is
    variable s : unsigned(7 downto 0) := x"00";
  begin
    for i in p'range loop
      s := s + unsigned(p(i));
    end loop;
    return std_ulogic_vector(s);
  end function;

  function make(n : natural) return byte_array is
    variable p : byte_array(0 to n - 1);
  begin
    for i in p'range loop
      p(i) := std_ulogic_vector(to_unsigned(i + 1, 8));
    end loop;
    return p;
  end function;

  function length(p : byte_array) return natural is
  begin
    return p'length;
  end function;

  signal packet_len : natural := 0;
  signal last_sum : std_ulogic_vector(7 downto 0) := x"00";
  signal empty_sig : std_ulogic_vector(0 downto 1);
begin
  process
    variable iterations : natural := 0;
    variable joined : byte_array(0 to 2);
    variable e : std_ulogic_vector(1 to 0);
    variable idx : integer;
  begin
    for n in 0 to 3 loop
      packet_len <= length(make(n));
      last_sum <= checksum(make(n));
      wait for 1 ns;
      report "packet of " & integer'image(packet_len) & " sums to " & to_hstring(last_sum);
    end loop;
    joined := make(0) & make(2) & make(0) & make(1);
    report "joined " & to_hstring(joined(0)) & to_hstring(joined(1)) & to_hstring(joined(2)) &
      ", empty & empty length " & integer'image(length(make(0) & make(0)));

    for i in 5 to 4 loop
      iterations := iterations + 1;
    end loop;
    for i in 4 downto 5 loop
      iterations := iterations + 1;
    end loop;
    for i in e'range loop
      iterations := iterations + 1;
    end loop;
    report "null loops ran " & integer'image(iterations) & " times; empty image """ & to_string(e) &
      """ signal length " & integer'image(empty_sig'length) &
      ", empty = empty " & boolean'image(e = empty_sig) & ", "" < a "  & boolean'image(string'("") < "a");

    report "extremes: " & integer'image(integer'low) & " " & integer'image(integer'high) & " " &
      real'image(1.0e-300) & " " & real'image(-1.5e300) & " " & time'image(time'high) & " " &
      real'image(real'low);

    idx := 3;
    report "byte " & to_hstring(make(3)(idx));
    wait;
  end process;
end architecture;
