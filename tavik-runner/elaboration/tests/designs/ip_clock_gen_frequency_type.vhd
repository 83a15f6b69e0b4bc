-- Clock generation with a user-defined physical type for frequency: a
-- generator whose generic is a frequency and a duty cycle, a fractional
-- clock divider (accumulator-based) and a frequency counter that measures
-- both against a gate time and reports in kHz.
library ieee;
use ieee.std_logic_1164.all;

package freq_pkg is
  type frequency is range 0 to 2_000_000_000 units
    Hz;
    kHz = 1000 Hz;
    MHz = 1000 kHz;
  end units;
  function period_of(f : frequency) return time;
end package;

package body freq_pkg is
  function period_of(f : frequency) return time is
  begin
    return 1 sec / (f / 1 Hz);
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use work.freq_pkg.all;

entity clock_source is
  generic (FREQ : frequency; DUTY : real := 0.5; PHASE : time := 0 ns);
  port (enable : in boolean; clk : out std_logic := '0');
end entity;

architecture behaviour of clock_source is
  constant PERIOD : time := period_of(FREQ);
  constant HIGH : time := PERIOD * DUTY;
begin
  process
  begin
    wait for PHASE;
    while enable loop
      clk <= '1';
      wait for HIGH;
      clk <= '0';
      wait for PERIOD - HIGH;
    end loop;
    wait until enable;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity frac_divider is
  generic (NUM, DEN : positive);   -- output rate = input rate * NUM / (2 * DEN)
  port (clk : in std_logic; tick : out std_logic := '0');
end entity;

architecture accumulator of frac_divider is
  signal acc : natural range 0 to 2 * DEN := 0;
  signal state : std_logic := '0';
begin
  tick <= state;
  process (clk)
  begin
    if rising_edge(clk) then
      if acc + NUM >= DEN then
        acc <= acc + NUM - DEN;
        state <= not state;
      else
        acc <= acc + NUM;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use work.freq_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  signal enable : boolean := true;
  signal ref, fast, divided : std_logic;
begin
  src_ref : entity work.clock_source generic map (FREQ => 50 MHz) port map (enable, ref);
  src_fast : entity work.clock_source generic map (FREQ => 125 MHz, DUTY => 0.25, PHASE => 1 ns)
    port map (enable, fast);
  div : entity work.frac_divider generic map (NUM => 3, DEN => 10) port map (ref, divided);

  counter : process
    constant GATE : time := 2 us;
    variable n_ref, n_fast, n_div, high_fast : natural := 0;
    variable t_end : time;
    variable f : frequency;
  begin
    report "periods " & time'image(period_of(50 MHz)) & " and " & time'image(period_of(125 MHz))
      & ", 1 MHz = " & frequency'image(1 MHz);
    t_end := now + GATE;
    while now < t_end loop
      wait on ref, fast, divided for t_end - now;
      if rising_edge(ref) then n_ref := n_ref + 1; end if;
      if rising_edge(fast) then n_fast := n_fast + 1; end if;
      if rising_edge(divided) then n_div := n_div + 1; end if;
    end loop;
    for i in 1 to 3 loop
      case i is
        when 1 => f := (n_ref * 1 sec / GATE) * 1 Hz;
        when 2 => f := (n_fast * 1 sec / GATE) * 1 Hz;
        when others => f := (n_div * 1 sec / GATE) * 1 Hz;
      end case;
      report "clock " & integer'image(i) & ": " & integer'image(f / 1 kHz) & " kHz";
    end loop;
    wait until rising_edge(fast);
    t_end := now;
    wait until falling_edge(fast);
    report "fast clock high for " & time'image(now - t_end) & ", ratio "
      & integer'image(125 MHz / 50 MHz) & "." & integer'image((125 MHz mod 50 MHz) / 5 MHz);
    enable <= false;
    wait;
  end process;
end architecture;
