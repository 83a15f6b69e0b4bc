library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package frame_pkg is
  type frame_t is record
    header  : std_logic_vector;
    payload : integer_vector;
    tag     : string;
  end record;
  subtype small_frame_t is frame_t(header(7 downto 0), payload(0 to 3), tag(1 to 3));
  function checksum(f : frame_t) return natural;
  function image(f : frame_t) return string;
  function make(h : std_logic_vector; n : natural; t : string) return frame_t;
end package;

package body frame_pkg is
  function checksum(f : frame_t) return natural is
    variable s : natural := to_integer(unsigned(f.header));
  begin
    for i in f.payload'range loop
      s := (s + f.payload(i) * (i + 1)) mod 65536;
    end loop;
    return s;
  end function;
  function image(f : frame_t) return string is
  begin
    return f.tag & ":" & to_hstring(f.header) & "/" & integer'image(f.payload'length) & "/" & to_string(f.payload(f.payload'low))
      & " sum " & integer'image(checksum(f));
  end function;
  function make(h : std_logic_vector; n : natural; t : string) return frame_t is
    variable p : integer_vector(1 to n);
  begin
    for i in p'range loop
      p(i) := i * i;
    end loop;
    return (header => h, payload => p, tag => t);
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.frame_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  signal rx : small_frame_t := (header => x"00", payload => (others => 0), tag => "---");
  signal wide : frame_t(header(15 downto 0), payload(1 to 6), tag(1 to 5));
  signal rx_count : natural := 0;
begin
  monitor : process (rx)
  begin
    if rx'event then
      rx_count <= rx_count + 1;
      report "rx " & image(rx) & " header'length " & integer'image(rx.header'length);
    end if;
  end process;

  process
    variable f : small_frame_t;
    variable g : frame_t(header(3 downto 0), payload(0 to 0), tag(1 to 1));
    constant c : frame_t := make(x"ABC", 5, "const");
  begin
    report "constant " & image(c) & " bounds " & integer'image(c.payload'low) & " to " & integer'image(c.payload'high)
      & " header " & integer'image(c.header'left) & " downto " & integer'image(c.header'right);
    f := (header => x"5A", payload => (1, 2, 3, 4), tag => "abc");
    rx <= f;
    wait for 1 ns;
    f.payload(2) := 30;
    f.header(0) := '1';
    rx <= f;
    wait for 1 ns;
    rx.payload <= (9, 8, 7, 6);
    wait for 1 ns;
    wide <= make(x"1234", 6, "wider");
    wait for 1 ns;
    report "wide " & image(wide) & " low " & integer'image(wide.payload'low);
    g := (header => "1111", payload => (0 => -5), tag => "g");
    report "g " & image(g);
    assert rx_count = 3 report "rx count " & integer'image(rx_count) severity error;
    assert checksum(rx) = 16#5B# + 9 + 16 + 21 + 24 report "checksum" severity error;
    -- length mismatch must be caught at run time
    f := make(x"01", 3, "bad");
    report "not reached";
    wait;
  end process;
end architecture;
