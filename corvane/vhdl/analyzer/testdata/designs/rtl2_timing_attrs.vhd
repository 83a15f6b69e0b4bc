-- Timing and scalar attributes as RTL uses them: a user frequency type with
-- units, clock periods and baud dividers computed from time and real generics,
-- time divided by time, enumeration attributes ('val, 'pos, 'succ, 'pred,
-- 'leftof, 'rightof, 'image, 'value) driving a sequencer, integer subtypes
-- with 'high/'low/'ascending, reverse_range loops, and signed arithmetic with
-- abs, mod, rem and **.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;

package r2ta_units_pkg is
  type frequency is range 0 to integer'high
    units
      Hz;
      kHz = 1000 Hz;
      MHz = 1000 kHz;
    end units;

  function period_of (f : frequency) return time;
  function cycles (t : time; f : frequency) return natural;
  function cycles (t, clk_period : time) return natural;

  type phase_t is (IDLE, PRECHARGE, ACTIVATE, READ_CMD, WRITE_CMD, REFRESH);
  subtype busy_phase_t is phase_t range PRECHARGE to REFRESH;
  type phase_delay_t is array (phase_t) of time;
  constant PHASE_DELAYS : phase_delay_t := (
    IDLE => 0 ns, PRECHARGE => 15 ns, ACTIVATE => 15 ns,
    READ_CMD => 10 ns, WRITE_CMD => 12.5 ns, REFRESH => 65 ns);

  subtype tap_t is integer range -8 to 7;
  subtype down_t is natural range 15 downto 0;
end package;

package body r2ta_units_pkg is
  function period_of (f : frequency) return time is
  begin
    return 1 sec / (f / 1 Hz);
  end function;

  function cycles (t : time; f : frequency) return natural is
  begin
    return cycles(t, period_of(f));
  end function;

  function cycles (t, clk_period : time) return natural is
    variable n : natural := t / clk_period;
  begin
    if n * clk_period < t then
      n := n + 1;
    end if;
    return n;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;
use work.r2ta_units_pkg.all;

entity r2ta_sequencer is
  generic (
    CLK_FREQ   : frequency := 100 MHz;
    BAUD       : real      := 115_200.0;
    START_AT   : string    := "PRECHARGE";
    SETTLE     : time      := 1.5 us
  );
  port (
    clk     : in  std_logic;
    rst     : in  std_logic;
    go      : in  std_logic;
    phase_o : out std_logic_vector(2 downto 0);
    tick    : out std_logic;
    ready   : out std_logic
  );
end entity;

architecture rtl of r2ta_sequencer is
  constant CLK_PERIOD : time := period_of(CLK_FREQ);
  constant BAUD_DIV   : positive := integer(round(real(CLK_FREQ / 1 Hz) / BAUD));
  constant SETTLE_CYC : natural := cycles(SETTLE, CLK_FREQ);
  constant FIRST      : phase_t := phase_t'value(START_AT);
  type delay_cycles_t is array (phase_t) of natural;

  function to_cycles return delay_cycles_t is
    variable r : delay_cycles_t;
  begin
    for p in phase_t loop
      r(p) := cycles(PHASE_DELAYS(p), CLK_PERIOD);
    end loop;
    return r;
  end function;

  constant DELAY_CYC : delay_cycles_t := to_cycles;
  signal phase   : phase_t := IDLE;
  signal wait_c  : natural range 0 to 1023 := 0;
  signal baud_c  : natural range 0 to BAUD_DIV - 1 := 0;
  signal settle_c : natural range 0 to SETTLE_CYC := SETTLE_CYC;
begin
  assert CLK_PERIOD * (CLK_FREQ / 1 Hz) <= 1 sec
    report "clock period " & time'image(CLK_PERIOD) & " baud divider " & integer'image(BAUD_DIV)
    severity note;

  process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        phase <= IDLE;
        wait_c <= 0;
        settle_c <= SETTLE_CYC;
      elsif settle_c /= 0 then
        settle_c <= settle_c - 1;
      elsif wait_c /= 0 then
        wait_c <= wait_c - 1;
      else
        case phase is
          when IDLE =>
            if go = '1' then
              phase <= FIRST;
              wait_c <= DELAY_CYC(FIRST);
            end if;
          when busy_phase_t'high =>
            phase <= phase_t'leftof(phase_t'right);
            wait_c <= DELAY_CYC(REFRESH);
          when others =>
            if phase = busy_phase_t'pred(busy_phase_t'high) then
              phase <= phase_t'low;
            else
              phase <= phase_t'succ(phase);
              wait_c <= DELAY_CYC(phase_t'rightof(phase));
            end if;
        end case;
      end if;
      if baud_c = BAUD_DIV - 1 then
        baud_c <= 0;
        tick <= '1';
      else
        baud_c <= baud_c + 1;
        tick <= '0';
      end if;
    end if;
  end process;

  phase_o <= std_logic_vector(to_unsigned(phase_t'pos(phase), 3));
  ready <= '1' when phase = phase_t'val(0) and settle_c = 0 else '0';
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.r2ta_units_pkg.all;

entity r2ta_math is
  generic (WIDTH : positive := 12; MODULUS : positive := 10);
  port (
    clk   : in  std_logic;
    a, b  : in  signed(WIDTH - 1 downto 0);
    taps  : in  std_logic_vector(3 downto 0);
    mag   : out unsigned(WIDTH - 1 downto 0);
    m, r  : out signed(WIDTH - 1 downto 0);
    pw    : out natural;
    rev   : out std_logic_vector(15 downto 0);
    tap_o : out tap_t
  );
end entity;

architecture rtl of r2ta_math is
  constant POWERS : integer_vector(0 to 4) := (2 ** 0, 2 ** 3, 3 ** 4, 10 ** 2, (-2) ** 5);
  signal cnt : unsigned(down_t'high downto down_t'low) := (others => '0');
begin
  process (clk)
    variable ai, bi : integer;
    variable t : tap_t;
  begin
    if rising_edge(clk) then
      mag <= unsigned(abs a);
      ai := to_integer(a);
      bi := to_integer(b);
      if bi /= 0 then
        m <= to_signed(ai mod bi, WIDTH);
        r <= to_signed(ai rem bi, WIDTH);
      else
        m <= a mod to_signed(MODULUS, WIDTH);
        r <= a rem to_signed(MODULUS, WIDTH);
      end if;
      pw <= POWERS(to_integer(unsigned(taps(2 downto 0))) mod POWERS'length) mod 2 ** 10;
      t := to_integer(signed(taps));
      if tap_t'ascending and t > tap_t'low then
        tap_o <= t - 1;
      else
        tap_o <= tap_t'high;
      end if;
      cnt <= cnt + 1;
      for i in cnt'reverse_range loop
        rev(down_t'high - i) <= cnt(i);
      end loop;
    end if;
  end process;
end architecture;
