library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package types_pkg is
  type byte_vector is array (natural range <>) of std_logic_vector(7 downto 0);
  type channel_t is record
    enable : boolean;
    gain   : unsigned(3 downto 0);
    taps   : byte_vector(0 to 2);
  end record channel_t;
  type channel_array is array (natural range <>) of channel_t;
  type frame_t is record
    header   : std_logic_vector(3 downto 0);
    payload  : byte_vector(0 to 3);
    channels : channel_array(0 to 1);
  end record frame_t;
  constant CHANNEL_INIT : channel_t := (enable => false, gain => x"0", taps => (others => x"00"));

  function image(c : channel_t) return string;
end package types_pkg;

package body types_pkg is
  function image(c : channel_t) return string is
  begin
    return "(" & boolean'image(c.enable) & ", g=" & to_string(c.gain) & ", taps="
      & to_hstring(c.taps(0)) & "/" & to_hstring(c.taps(1)) & "/" & to_hstring(c.taps(2)) & ")";
  end function image;
end package body types_pkg;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.types_pkg.all;

entity tb is
end entity tb;

architecture sim of tb is
  signal frame : frame_t := (header => "0000", payload => (others => x"00"),
                             channels => (others => CHANNEL_INIT));
  signal bank : channel_array(0 to 3) := (others => CHANNEL_INIT);
  signal checksum : unsigned(7 downto 0);
begin
  -- Different processes drive different parts of one record signal.
  header_driver : process
  begin
    frame.header <= x"A";
    wait for 10 ns;
    frame.header <= x"5";
    wait;
  end process;

  payload_driver : process
  begin
    for i in 0 to 3 loop
      wait for 2 ns;
      frame.payload(i) <= std_logic_vector(to_unsigned(16 * i + 1, 8));
    end loop;
    wait;
  end process;

  channel_driver : process
  begin
    wait for 3 ns;
    frame.channels(1).enable <= true;
    frame.channels(1).taps(2) <= x"7F";
    wait for 3 ns;
    frame.channels(0).gain <= "1001";
    frame.channels(0).taps(0 to 1) <= (x"11", x"22");
    wait;
  end process;

  -- Each element of an array of records has its own driver.
  gen : for i in bank'range generate
    bank(i).enable <= i mod 2 = 1;
    bank(i).gain <= to_unsigned(i + 1, 4) after (i + 1) * 1 ns;
    bank(i).taps <= (std_logic_vector(to_unsigned(i, 8)), x"F0", x"0F");
  end generate gen;

  checksum_proc : process (frame)
    variable s : unsigned(7 downto 0);
  begin
    s := unsigned(frame.header) & "0000";
    for i in frame.payload'range loop
      s := s + unsigned(frame.payload(i));
    end loop;
    for c in frame.channels'range loop
      for t in frame.channels(c).taps'range loop
        s := s xor unsigned(frame.channels(c).taps(t));
      end loop;
    end loop;
    checksum <= s;
  end process;

  monitor : process
  begin
    wait for 12 ns;
    report "header " & to_string(frame.header) & " payload " & to_hstring(frame.payload(0))
      & to_hstring(frame.payload(1)) & to_hstring(frame.payload(2)) & to_hstring(frame.payload(3));
    for c in frame.channels'range loop
      report "channel " & integer'image(c) & " " & image(frame.channels(c));
    end loop;
    report "checksum " & to_hstring(checksum);
    for i in bank'range loop
      report "bank " & integer'image(i) & " " & image(bank(i));
    end loop;
    assert frame.channels(0).taps = (x"11", x"22", x"00") severity error;
    assert bank(3).gain = 4 severity error;
    wait;
  end process;
end architecture sim;
