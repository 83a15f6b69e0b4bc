-- A real-time clock core: a tick enable derived from real clock and tick
-- frequency generics, cascaded seconds/minutes/hours counters with carry
-- enables, and a calendar whose month lengths come from a constant table
-- built by a function, with the leap-year rule; an alarm compare register
-- as a record. The bench runs it with a fast tick and jumps across a
-- month end, a leap day and a year end by loading the time.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package rtc_pkg is
  type rtc_time_t is record
    year : natural range 2000 to 2099;
    month : natural range 1 to 12;
    day : natural range 1 to 31;
    hour : natural range 0 to 23;
    minute : natural range 0 to 59;
    second : natural range 0 to 59;
  end record;
  type month_table_t is array (1 to 12) of natural range 28 to 31;
  function month_lengths return month_table_t;
  constant MONTH_DAYS : month_table_t;
  function is_leap(y : natural) return boolean;
  function days_in(m, y : natural) return natural;
  function image(t : rtc_time_t) return string;
end package;

package body rtc_pkg is
  function month_lengths return month_table_t is
    variable t : month_table_t;
  begin
    for m in t'range loop
      if m = 2 then
        t(m) := 28;
      elsif m = 4 or m = 6 or m = 9 or m = 11 then
        t(m) := 30;
      else
        t(m) := 31;
      end if;
    end loop;
    return t;
  end function;
  constant MONTH_DAYS : month_table_t := month_lengths;

  function is_leap(y : natural) return boolean is
  begin
    return (y mod 4 = 0 and y mod 100 /= 0) or y mod 400 = 0;
  end function;

  function days_in(m, y : natural) return natural is
  begin
    if m = 2 and is_leap(y) then
      return 29;
    end if;
    return MONTH_DAYS(m);
  end function;

  function two(n : natural) return string is
  begin
    return integer'image(n / 10) & integer'image(n mod 10);
  end function;

  function image(t : rtc_time_t) return string is
  begin
    return integer'image(t.year) & "-" & two(t.month) & "-" & two(t.day) & " " & two(t.hour) & ":"
      & two(t.minute) & ":" & two(t.second);
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;
use work.rtc_pkg.all;

entity rtc is
  generic (CLK_HZ : real := 1.0e6; TICK_HZ : real := 1.0);
  port (
    clk, rst : in std_logic;
    load : in std_logic;
    load_time : in rtc_time_t;
    alarm : in rtc_time_t;
    now_time : out rtc_time_t;
    alarm_hit : out std_logic);
end entity;

architecture rtl of rtc is
  constant DIVIDE : positive := positive(round(CLK_HZ / TICK_HZ));
  signal div : natural range 0 to DIVIDE - 1 := 0;
  signal tick : std_logic := '0';
  signal t : rtc_time_t := (2000, 1, 1, 0, 0, 0);
begin
  process (clk)
  begin
    if rising_edge(clk) then
      tick <= '0';
      if div = DIVIDE - 1 then
        div <= 0;
        tick <= '1';
      else
        div <= div + 1;
      end if;
    end if;
  end process;

  process (clk)
    variable v : rtc_time_t;
  begin
    if rising_edge(clk) then
      alarm_hit <= '0';
      if rst = '1' then
        t <= (2000, 1, 1, 0, 0, 0);
      elsif load = '1' then
        t <= load_time;
      elsif tick = '1' then
        v := t;
        if v.second = 59 then
          v.second := 0;
          if v.minute = 59 then
            v.minute := 0;
            if v.hour = 23 then
              v.hour := 0;
              if v.day = days_in(v.month, v.year) then
                v.day := 1;
                if v.month = 12 then
                  v.month := 1;
                  v.year := v.year + 1;
                else
                  v.month := v.month + 1;
                end if;
              else
                v.day := v.day + 1;
              end if;
            else
              v.hour := v.hour + 1;
            end if;
          else
            v.minute := v.minute + 1;
          end if;
        else
          v.second := v.second + 1;
        end if;
        t <= v;
        if v = alarm then
          alarm_hit <= '1';
        end if;
      end if;
    end if;
  end process;
  now_time <= t;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use work.rtc_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal load : std_logic := '0';
  signal load_time : rtc_time_t := (2000, 1, 1, 0, 0, 0);
  signal alarm : rtc_time_t := (2024, 3, 1, 0, 0, 1);
  signal t : rtc_time_t;
  signal hit : std_logic;
  signal done : boolean := false;
  signal hits : natural := 0;
begin
  clk <= not clk after 5 ns when not done;
  -- a 100 MHz clock and a tick every fourth cycle
  dut : entity work.rtc generic map (CLK_HZ => 100.0e6, TICK_HZ => 25.0e6)
    port map (clk, rst, load, load_time, alarm, t, hit);

  hits <= hits + 1 when rising_edge(clk) and hit = '1';

  process
    procedure jump(y, mo, d, h, mi, s : natural) is
    begin
      wait until falling_edge(clk);
      load_time <= (y, mo, d, h, mi, s);
      load <= '1';
      wait until falling_edge(clk);
      load <= '0';
    end procedure;
    procedure run_ticks(n : natural) is
    begin
      for i in 1 to 4 * n loop
        wait until falling_edge(clk);
      end loop;
    end procedure;
  begin
    report "table: Feb " & integer'image(MONTH_DAYS(2)) & ", Apr " & integer'image(MONTH_DAYS(4))
      & "; 2000 leap " & boolean'image(is_leap(2000)) & ", 2100 leap " & boolean'image(is_leap(2100));
    wait until falling_edge(clk);
    rst <= '0';
    jump(2023, 4, 30, 23, 59, 58);
    run_ticks(3);
    report "after April 30: " & image(t);
    assert t.month = 5 and t.day = 1 severity error;
    jump(2024, 2, 28, 23, 59, 59);
    run_ticks(1);
    report "leap day: " & image(t);
    assert t.day = 29 severity error;
    jump(2024, 2, 29, 23, 59, 59);
    run_ticks(3);
    report "after the leap day: " & image(t) & ", alarm hits " & integer'image(hits);
    assert t.month = 3 and hits = 1 severity error;
    jump(2023, 2, 28, 23, 59, 59);
    run_ticks(1);
    report "not a leap year: " & image(t);
    jump(2031, 12, 31, 23, 59, 57);
    run_ticks(4);
    report "new year: " & image(t);
    assert t.year = 2032 and t.month = 1 and t.day = 1 severity error;
    done <= true;
    wait;
  end process;
end architecture;
