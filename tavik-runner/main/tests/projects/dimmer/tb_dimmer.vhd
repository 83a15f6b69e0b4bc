library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
library io;

-- A button that bounces steps a lamp's brightness; the bench measures the PWM's high time.
entity tb_dimmer is
  generic (CLK_PERIOD : time := 20 ns; BOUNCE : time := 300 ns);
end entity tb_dimmer;

architecture sim of tb_dimmer is
  signal clk : std_ulogic := '0';
  signal button, clean, rose, lamp : std_ulogic := '0';
  signal duty : unsigned(7 downto 0) := x"00";
  signal stop : boolean := false;
begin
  clk <= not clk after CLK_PERIOD / 2 when not stop;

  deb : entity io.debouncer
    generic map (CLK_PERIOD => CLK_PERIOD, SETTLE => 2 us)
    port map (clk => clk, raw => button, clean => clean, rose => rose);

  pw : entity io.pwm
    generic map (CLK_PERIOD => CLK_PERIOD, PWM_PERIOD => 10.24 us)
    port map (clk => clk, duty => duty, o => lamp);

  process (clk)
  begin
    if rising_edge(clk) and rose = '1' then
      duty <= duty + 64;
    end if;
  end process;

  press : process
    procedure bounce_to(v : std_ulogic) is
    begin
      for i in 1 to 4 loop
        button <= v;
        wait for BOUNCE;
        button <= not v;
        wait for BOUNCE / 2;
      end loop;
      button <= v;
    end procedure;
  begin
    wait for 1 us;
    for press in 1 to 3 loop
      bounce_to('1');
      wait for 5 us;
      bounce_to('0');
      wait for 5 us;
    end loop;
    report "presses counted, duty " & to_string(to_integer(duty)) & " at " & to_string(now, us);
    wait;
  end process;

  measure : process
    variable rise_at : time;
    variable high : time;
  begin
    wait until duty = 192;
    wait until rising_edge(lamp);
    rise_at := now;
    wait until falling_edge(lamp);
    high := now - rise_at;
    report "lamp high for " & time'image(high) & " of 10.24 us (" &
           integer'image(integer(100.0 * real(high / 1 ps) / 10240000.0)) & "%)";
    assert high = 10.24 us * 192 / 256 report "duty time " & time'image(high) severity error;
    stop <= true;
    wait;
  end process;

  watch : process (clean)
  begin
    report "clean " & std_ulogic'image(clean) & " at " & to_string(now, ns);
  end process;
end architecture sim;
