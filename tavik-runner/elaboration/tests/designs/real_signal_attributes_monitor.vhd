-- Timing checks written with the predefined signal attributes: setup and hold on a data bus checked
-- with 'stable and 'last_event, glitch detection with 'delayed and 'last_value, activity counting with
-- 'transaction and 'active, 'quiet for a bus turnaround, and a clock generator procedure.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture bench of tb is
  constant period : time := 20 ns;
  constant t_setup : time := 3 ns;
  constant t_hold : time := 2 ns;
  signal clk : std_logic := '0';
  signal data : std_logic_vector(7 downto 0) := x"00";
  signal strobe : std_logic := '0';
  signal enable : boolean := true;
  signal violations : natural := 0;

  procedure clock_gen(signal c : out std_logic; signal run : in boolean; constant half : time) is
  begin
    while run loop
      c <= '1';
      wait for half;
      c <= '0';
      wait for half;
    end loop;
    wait;
  end procedure;
begin
  clock_gen(clk, enable, period / 2);

  setup_check : process (clk)
  begin
    if rising_edge(clk) then
      if not data'stable(t_setup) then
        report "setup violation at " & time'image(now) & ": data changed " & time'image(data'last_event)
          & " before the edge" severity warning;
      end if;
    end if;
  end process;

  hold_check : process (data)
  begin
    if now > 0 ns and clk = '1' and clk'last_event < t_hold then
      report "hold violation at " & time'image(now) & ": data changed " & time'image(clk'last_event)
        & " after the edge" severity warning;
    end if;
  end process;

  glitch_check : process (strobe)
  begin
    if strobe'event and strobe = '0' and strobe'last_value = '1' and strobe'delayed(4 ns) = '0' then
      report "glitch on strobe at " & time'image(now) & ", delayed copy " & std_logic'image(strobe'delayed(4 ns));
    end if;
  end process;

  pulse_width : process
    variable rise : time;
  begin
    wait until strobe = '1';
    rise := now;
    wait until strobe = '0';
    report "strobe pulse " & time'image(now - rise) & " short " & boolean'image(now - rise < 5 ns);
  end process;

  activity : process
    variable transactions, events : natural := 0;
  begin
    loop
      wait on data'transaction, enable;
      exit when not enable;
      transactions := transactions + 1;
      if data'event then
        events := events + 1;
      end if;
    end loop;
    report "data transactions " & integer'image(transactions) & " events " & integer'image(events);
    wait;
  end process;

  turnaround : process
  begin
    wait for 150 ns;
    report "bus quiet for 10 ns: " & boolean'image(data'quiet(10 ns)) & " last value " & to_hstring(data'last_value);
    wait;
  end process;

  stimulus : process
  begin
    wait until rising_edge(clk);
    wait for 5 ns;
    data <= x"11";
    wait until rising_edge(clk);
    wait for period - 2 ns;
    data <= x"22";
    wait until rising_edge(clk);
    wait for 1 ns;
    data <= x"33";
    wait for 6 ns;
    data <= x"33";
    strobe <= '1', '0' after 2 ns;
    wait for 8 ns;
    strobe <= '1', '0' after 12 ns;
    wait for 50 ns;
    data <= x"44";
    wait for 100 ns;
    enable <= false;
    wait;
  end process;
end architecture;
