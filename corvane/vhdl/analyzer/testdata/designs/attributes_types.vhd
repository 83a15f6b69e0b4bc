-- Scalar types and their attributes: enumerations, physical types, user attributes,
-- 'image/'value, 'pos/'val/'succ/'pred, 'leftof/'rightof, signal attributes.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package types_pkg is
  type opcode_t is (NOP, LOAD, STORE, ADD, SUB, JUMP, HALT);
  type weekday_t is (MON, TUE, WED, THU, FRI, SAT, SUN);
  subtype workday_t is weekday_t range MON to FRI;
  type temperature_t is range -40 to 125;
  type voltage_t is range 0.0 to 5.0;

  type distance_t is range 0 to 1_000_000_000
    units
      um;
      mm = 1000 um;
      cm = 10 mm;
      m  = 100 cm;
      km = 1000 m;
    end units;

  type frequency_t is range 0 to integer'high
    units
      Hz;
      kHz = 1000 Hz;
      MHz = 1000 kHz;
    end units;

  attribute encoding : string;
  attribute cycles : natural;
  attribute cycles of ADD [return opcode_t] : literal is 1;
  attribute is_critical : boolean;

  function period_of (f : frequency_t) return time;
  function next_day (d : weekday_t) return weekday_t;
end package;

package body types_pkg is
  function period_of (f : frequency_t) return time is
  begin
    return 1 sec / (f / 1 Hz);
  end function;

  function next_day (d : weekday_t) return weekday_t is
  begin
    if d = weekday_t'high then
      return weekday_t'low;
    end if;
    return weekday_t'succ(d);
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.types_pkg.all;

entity attr_demo is
  generic (CLK_FREQ : frequency_t := 100 MHz);
  port (
    clk  : in  std_logic;
    d    : in  std_logic_vector(7 downto 0);
    op   : in  opcode_t;
    code : out std_logic_vector(2 downto 0);
    info : out natural
  );
  attribute is_critical of clk : signal is true;
end entity;

architecture rtl of attr_demo is
  constant PERIOD : time := period_of(CLK_FREQ);
  constant HALF_PERIOD : time := PERIOD / 2;
  constant OP_COUNT : natural := opcode_t'pos(opcode_t'high) + 1;
  constant LEN : distance_t := 3 m + 25 cm + 4 mm;
  constant LEN_MM : integer := LEN / mm;
  constant T_MAX : temperature_t := temperature_t'high;
  constant V_HALF : voltage_t := voltage_t'high / 2.0;
  constant DAY_NAME : string := weekday_t'image(WED);
  constant PARSED : weekday_t := weekday_t'value("fri");
  constant NUM : integer := integer'value(" 42 ");

  signal state : opcode_t := NOP;
  attribute encoding of state : signal is "one-hot";
  signal reg : std_logic_vector(d'range);
  signal last_change : time := 0 ns;
  type op_counts_t is array (opcode_t) of natural;
  signal counts : op_counts_t := (others => 0);
  type day_hours_t is array (workday_t range <>) of natural;
  constant HOURS : day_hours_t := (MON => 8, TUE | WED => 9, THU to FRI => 7);
begin
  code <= std_logic_vector(to_unsigned(opcode_t'pos(op), code'length));

  process (clk)
  begin
    if rising_edge(clk) then
      reg <= d;
      counts(op) <= counts(op) + 1;
      if op /= opcode_t'high then
        state <= opcode_t'succ(op);
      else
        state <= opcode_t'val(0);
      end if;
      if state /= opcode_t'low then
        assert opcode_t'pred(state) < state;
        assert opcode_t'leftof(state) = opcode_t'pred(state);
      end if;
    end if;
  end process;

  monitor : process (reg)
  begin
    if reg'event then
      last_change <= now;
    end if;
    report "reg changed to " & to_hstring(reg) & " after " & time'image(reg'last_event) &
           " of state " & opcode_t'image(state) & " (" & state'simple_name & ")";
  end process;

  info <= OP_COUNT + LEN_MM + integer(T_MAX) + HOURS(TUE) + workday_t'pos(workday_t'high)
          + ADD'cycles + weekday_t'pos(PARSED) + NUM + integer(V_HALF) + DAY_NAME'length
          + (HALF_PERIOD / 1 ns);
end architecture;
