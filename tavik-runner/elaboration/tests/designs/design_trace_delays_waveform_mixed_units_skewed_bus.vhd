library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity trace_model is
  generic (TPD : time := 3 ns; REJECT_W : time := 1 ns);
  port (a : in std_logic; y_transport, y_inertial, y_reject : out std_logic; bus_in : in std_logic_vector(3 downto 0);
        bus_out : out std_logic_vector(3 downto 0));
end entity;

architecture beh of trace_model is
begin
  y_transport <= transport a after TPD;
  y_inertial <= a after TPD;
  y_reject <= reject REJECT_W inertial a after TPD;
  process (bus_in)
  begin
    for i in bus_in'range loop
      -- skew: each bit one more nanosecond
      bus_out(i) <= transport bus_in(i) after TPD + i * 1 ns;
    end loop;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture test of tb is
  signal a, yt, yi, yr : std_logic := '0';
  signal bi, bo : std_logic_vector(3 downto 0) := "0000";
  signal pulse_train : std_logic := '0';
  signal done : boolean := false;
begin
  dut : entity work.trace_model port map (a, yt, yi, yr, bi, bo);

  -- one waveform of several elements
  pulse_train <= '1' after 10 ns, '0' after 10500 ps, '1' after 12 ns, '0' after 16 ns, '1' after 16800 ps,
                 '0' after 22 ns;

  a <= pulse_train;

  watch : process (yt, yi, yr)
  begin
    if now > 0 ns then
      report "t=" & time'image(now) & " transport " & std_logic'image(yt) & " inertial " & std_logic'image(yi)
        & " reject " & std_logic'image(yr);
    end if;
  end process;

  watch_bus : process (bo)
  begin
    if now > 0 ns then
      report "bus " & to_string(bo) & " at " & time'image(now) & " last_event(3) " & time'image(bo(3)'last_event);
    end if;
  end process;

  stim : process
  begin
    wait for 30 ns;
    bi <= "1111";
    wait for 2 ns;
    bi <= "0101";
    wait for 20 ns;
    -- preemption: a later transport transaction before earlier ones
    bi <= "1010";
    wait for 20 ns;
    report "quiet " & boolean'image(yt'quiet(20 ns)) & " stable " & boolean'image(yi'stable(50 ns))
      & " last_value " & std_logic'image(yt'last_value);
    done <= true;
    wait;
  end process;
end architecture;
