-- A sensor front end: a comparator line cleaned by a glitch filter ('stable, 'delayed, inertial
-- delays with reject), a successive-approximation ADC against an analog model in a physical
-- voltage type, a calibration step in float_pkg, samples stored in a binary file of records and
-- read back and again as text, an alarm with hysteresis, and a configuration specification that
-- picks the ADC architecture and its generics.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;

package sensor_pkg is
  type voltage is range -10_000_000 to 10_000_000
    units
      uv;
      mv = 1000 uv;
      v  = 1000 mv;
    end units;

  function to_real_v(x : voltage) return real;
  function from_real_v(x : real) return voltage;

  type sample_rec_t is record
    index : natural;
    code  : natural;
    at    : time;
    level : voltage;
  end record;
  type sample_file_t is file of sample_rec_t;

  constant VREF : voltage := 2500 mv;
  constant BITS : positive := 10;
end package;

package body sensor_pkg is
  function to_real_v(x : voltage) return real is
  begin
    return real(x / uv) * 1.0e-6;
  end function;

  function from_real_v(x : real) return voltage is
  begin
    return integer(round(x * 1.0e6)) * uv;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.sensor_pkg.all;

entity sar_adc is
  generic (SETTLE : time := 2 ns);
  port (
    clk     : in std_logic;
    start   : in std_logic;
    vin     : in voltage;
    done    : out std_logic;
    code    : out unsigned(BITS - 1 downto 0)
  );
end entity;

architecture sar of sar_adc is
begin
  process
    variable trial : unsigned(BITS - 1 downto 0);
    variable vdac  : voltage;
  begin
    done <= '0';
    wait until rising_edge(clk) and start = '1';
    trial := (others => '0');
    for b in BITS - 1 downto 0 loop
      trial(b) := '1';
      vdac := VREF / 2 ** BITS * to_integer(trial);
      wait for SETTLE;
      if vin < vdac then
        trial(b) := '0';
      end if;
      wait until rising_edge(clk);
    end loop;
    code <= trial;
    done <= '1';
    wait until start = '0';
  end process;
end architecture;

architecture flash of sar_adc is
begin
  process
  begin
    done <= '0';
    wait until rising_edge(clk) and start = '1';
    wait for SETTLE;
    code <= to_unsigned(integer(vin / (VREF / 2 ** BITS)), BITS);
    done <= '1';
    wait until start = '0';
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity glitch_filter is
  generic (MIN_PULSE : time := 8 ns);
  port (
    raw   : in std_logic;
    clean : out std_logic;
    seen  : out natural
  );
end entity;

architecture rtl of glitch_filter is
  signal filtered : std_logic := '0';
  signal count : natural := 0;
begin
  -- Pulses shorter than MIN_PULSE never reach the output.
  filtered <= reject MIN_PULSE inertial raw after MIN_PULSE;
  clean <= filtered;

  process (filtered)
  begin
    if filtered'event and filtered = '1' then
      count <= count + 1;
    end if;
  end process;
  seen <= count;

  check : process (raw'stable(MIN_PULSE))
  begin
    if raw'stable(MIN_PULSE) and now > 0 ns then
      assert raw'delayed(MIN_PULSE) = filtered or raw = filtered
        report "filter lags the stable input" severity warning;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use work.sensor_pkg.all;

-- An over-voltage alarm with hysteresis: set above HIGH, cleared below LOW.
entity alarm is
  generic (HIGH : voltage := 2 v; LOW : voltage := 1800 mv);
  port (level : in voltage; raised : out boolean := false; changes : out natural := 0);
end entity;

architecture behav of alarm is
begin
  process (level)
    variable state : boolean := false;
    variable n : natural := 0;
  begin
    if not state and level > HIGH then
      state := true;
      n := n + 1;
    elsif state and level < LOW then
      state := false;
      n := n + 1;
    end if;
    raised <= state;
    changes <= n;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;
use ieee.float_pkg.all;
use std.textio.all;
use work.sensor_pkg.all;

entity tb is
end entity;

architecture test of tb is
  component adc is
    generic (SETTLE : time := 2 ns);
    port (clk, start : in std_logic; vin : in voltage; done : out std_logic; code : out unsigned(BITS - 1 downto 0));
  end component;

  signal clk   : std_logic := '0';
  signal start : std_logic := '0';
  signal vin   : voltage := 0 uv;
  signal done  : std_logic;
  signal code  : unsigned(BITS - 1 downto 0);
  signal raw, clean : std_logic := '0';
  signal pulses : natural;
  signal finished : boolean := false;
  signal alarm_on : boolean;
  signal alarm_changes : natural;
  constant FILE_NAME : string := "samples.bin";
  for u_adc : adc use entity work.sar_adc(sar) generic map (SETTLE => 1 ns);
begin
  clk <= not clk after 5 ns when not finished;

  u_adc : adc port map (clk => clk, start => start, vin => vin, done => done, code => code);
  u_alarm : entity work.alarm generic map (HIGH => 2 v, LOW => 1800 mv)
    port map (level => vin, raised => alarm_on, changes => alarm_changes);

  alarm_log : process (alarm_on)
  begin
    if alarm_on'event then
      report "alarm " & boolean'image(alarm_on) & " at " & time'image(now) & " level "
        & to_string(to_real_v(vin), 3) & " V";
    end if;
  end process;

  u_filter : entity work.glitch_filter generic map (MIN_PULSE => 8 ns)
    port map (raw => raw, clean => clean, seen => pulses);

  comparator : process
  begin
    -- Two glitches, then two real pulses.
    raw <= '1', '0' after 3 ns, '1' after 20 ns, '0' after 25 ns, '1' after 40 ns, '0' after 60 ns,
           '1' after 80 ns, '0' after 110 ns;
    wait for 150 ns;
    report "comparator pulses passed: " & integer'image(pulses) & ", clean=" & std_logic'image(clean);
    wait;
  end process;

  sampler : process
    file f : sample_file_t;
    variable rec : sample_rec_t;
    variable level : real;
    variable err, worst : real := 0.0;
    variable f32 : float32;
    variable gain : float32 := to_float(1.02, float32'high, -float32'low);
    variable offset : float32 := to_float(-0.004, 8, 23);
    variable corrected : real;
    variable count : natural := 0;
    constant N : positive := 12;

    -- The same samples as text: index, volts with four decimals, code; read back and compared.
    procedure csv_round_trip is
      file t : text;
      variable l : line;
      variable comma : character;
      variable idx, code_rd, lines, worst_code : integer := 0;
      variable volts, err_v : real := 0.0;
      variable ok : boolean;
    begin
      file_open(t, "samples.csv", write_mode);
      file_open(f, FILE_NAME, read_mode);
      while not endfile(f) loop
        read(f, rec);
        write(l, rec.index);
        write(l, ',');
        write(l, to_real_v(rec.level), right, 0, 4);
        write(l, ',');
        write(l, rec.code, right, 5);
        writeline(t, l);
      end loop;
      file_close(f);
      file_close(t);
      file_open(t, "samples.csv", read_mode);
      while not endfile(t) loop
        readline(t, l);
        read(l, idx, ok);
        read(l, comma);
        read(l, volts, ok);
        assert ok report "line " & integer'image(lines) & ": no voltage" severity error;
        read(l, comma);
        read(l, code_rd, ok);
        err_v := realmax(err_v, abs (volts - real(code_rd) * to_real_v(VREF) / 2.0 ** BITS));
        worst_code := maximum(worst_code, code_rd);
        lines := lines + 1;
        deallocate(l);
      end loop;
      file_close(t);
      report "csv: " & integer'image(lines) & " lines, largest code " & integer'image(worst_code)
        & ", largest gap to the code " & to_string(err_v * 1000.0, 2) & " mV, last index " & integer'image(idx);
    end procedure;
  begin
    file_open(f, FILE_NAME, write_mode);
    wait for 3 ns;
    for i in 0 to N - 1 loop
      level := 1.2 + 1.1 * sin(MATH_2_PI * real(i) / real(N)) * exp(-real(i) / 20.0);
      vin <= from_real_v(level);
      wait until falling_edge(clk);
      start <= '1';
      wait until done = '1';
      rec := (index => i, code => to_integer(code), at => now, level => vin);
      write(f, rec);
      start <= '0';
      wait until done = '0';
      err := abs (real(to_integer(code)) * to_real_v(VREF) / 2.0 ** BITS - level);
      worst := realmax(worst, err);
    end loop;
    file_close(f);
    report "worst quantisation error " & to_string(worst * 1000.0, 3) & " mV";

    file_open(f, FILE_NAME, read_mode);
    while not endfile(f) loop
      read(f, rec);
      count := count + 1;
      f32 := to_float(real(rec.code) * to_real_v(VREF) / 2.0 ** BITS, 8, 23) * gain + offset;
      corrected := to_real(f32);
      if rec.index mod 3 = 0 then
        report "sample " & integer'image(rec.index) & " code " & integer'image(rec.code) & " at "
          & time'image(rec.at) & " level " & voltage'image(rec.level) & " corrected "
          & to_string(corrected, 4) & " V sqrt " & to_string(sqrt(corrected), 3) & " log10 "
          & to_string(log10(corrected), 3);
      end if;
    end loop;
    file_close(f);
    report integer'image(count) & " samples read back, last float " & to_string(f32);
    csv_round_trip;
    wait for 200 ns;
    finished <= true;
    wait;
  end process;
end architecture;

