-- Name resolution corners seen in test benches: calls without parameters
-- indexed directly, 'value/'image round trips, enumeration character
-- literals, overloads told apart by result type and by parameter class.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

package corner_pkg is
  type level_t is ('L', 'M', 'H', 'X');
  type state_t is (idle, busy, done, error);
  type reg_map_t is array (state_t) of natural;

  constant TABLE : integer_vector := (10, 20, 30, 40);
  function table_fn return integer_vector;
  function table_fn (scale : integer) return integer_vector;
  function default_state return state_t;
  function next_state (s : state_t) return state_t;
  function to_level (c : character) return level_t;
  function to_level (b : std_ulogic) return level_t;
  function "+" (l : level_t; r : integer) return level_t;

  procedure log (msg : string);
  procedure log (msg : string; value : integer);
  procedure log (msg : string; value : std_logic_vector);
  procedure log (variable l : inout line; msg : string);

  type counter_t is protected
    procedure inc (by : positive := 1);
    impure function value return natural;
    impure function values return integer_vector;
  end protected counter_t;
end package corner_pkg;

package body corner_pkg is
  function table_fn return integer_vector is
  begin
    return TABLE;
  end function table_fn;

  function table_fn (scale : integer) return integer_vector is
    variable r : integer_vector(TABLE'range);
  begin
    for i in r'range loop
      r(i) := TABLE(i) * scale;
    end loop;
    return r;
  end function table_fn;

  function default_state return state_t is
  begin
    return idle;
  end function default_state;

  function next_state (s : state_t) return state_t is
  begin
    if s = state_t'high then
      return state_t'low;
    end if;
    return state_t'succ(s);
  end function next_state;

  function to_level (c : character) return level_t is
  begin
    case c is
      when 'l' | 'L' | '0' => return 'L';
      when 'm' | 'M'       => return 'M';
      when 'h' | 'H' | '1' => return 'H';
      when others          => return 'X';
    end case;
  end function to_level;

  function to_level (b : std_ulogic) return level_t is
  begin
    case b is
      when '0' | 'L' => return 'L';
      when '1' | 'H' => return 'H';
      when 'Z' | 'W' => return 'M';
      when others    => return 'X';
    end case;
  end function to_level;

  function "+" (l : level_t; r : integer) return level_t is
  begin
    return level_t'val(minimum(level_t'pos(l) + r, level_t'pos(level_t'high)));
  end function "+";

  procedure log (msg : string) is
    variable l : line;
  begin
    write(l, time'image(now) & ": " & msg);
    writeline(output, l);
  end procedure log;

  procedure log (msg : string; value : integer) is
  begin
    log(msg & " = " & integer'image(value));
  end procedure log;

  procedure log (msg : string; value : std_logic_vector) is
  begin
    log(msg & " = x" & to_hstring(value));
  end procedure log;

  procedure log (variable l : inout line; msg : string) is
  begin
    write(l, msg);
  end procedure log;

  type counter_t is protected body
    variable count : natural := 0;
    variable hist  : integer_vector(0 to 3) := (others => 0);

    procedure inc (by : positive := 1) is
    begin
      count := count + by;
      hist(count mod 4) := hist(count mod 4) + 1;
    end procedure inc;

    impure function value return natural is
    begin
      return count;
    end function value;

    impure function values return integer_vector is
    begin
      return hist;
    end function values;
  end protected body counter_t;
end package body corner_pkg;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;
use work.corner_pkg.all;

entity tb_name_corners is
end entity tb_name_corners;

architecture sim of tb_name_corners is
  shared variable counter : counter_t;
  signal state : state_t := default_state;
  signal lvl   : level_t := 'M';
  signal regs  : reg_map_t := (idle => 1, busy | done => 2, others => 0);
  signal sl    : std_logic := 'Z';
begin
  process
    variable i    : integer;
    variable t    : time;
    variable r    : real;
    variable b    : boolean;
    variable s    : state_t;
    variable l    : line;
    variable lv   : level_t;
    variable c    : character;
    variable slv  : std_logic_vector(7 downto 0);
  begin
    i := table_fn(2);
    assert i = 30 report "table_fn(2) is the element" severity note;
    i := table_fn(scale => 2)(3);
    assert i = 80;
    i := table_fn(1)(0) + table_fn(0)(1);
    i := counter.values(2);
    counter.inc;
    counter.inc(3);
    counter.inc(by => 2);
    log("count", counter.value);
    log("slv", x"A5");
    log("plain");
    log(l, "into line");
    writeline(output, l);
    i := integer'value("  42 ");
    t := time'value("15 ns");
    r := real'value("3.25");
    b := boolean'value("TRUE");
    s := state_t'value("busy");
    lv := level_t'value("'H'");
    c := character'value("'x'");
    slv := std_logic_vector(to_unsigned(natural'value("200"), 8));
    log(state_t'image(s) & " " & level_t'image(lv) & " " & character'image(c)
      & " " & std_logic'image(sl) & " " & boolean'image(b) & " " & real'image(r));
    lv := to_level('h') + 1;
    lv := to_level(sl);
    lv := to_level(character'('1'));
    state <= next_state(state);
    lvl   <= 'H';
    wait for 1 ns;
    assert regs(busy) = 2 and regs(state_t'pred(error)) = 2;
    for st in state_t loop
      log(to_string(st), regs(st));
    end loop;
    for k in TABLE'range loop
      log("table(" & to_string(k) & ")", TABLE(k));
    end loop;
    assert state_t'pos(error) = 3 and state_t'val(0) = idle;
    assert level_t'leftof('M') = 'L' and level_t'rightof('H') = 'X';
    assert to_string(t) = "15 ns" severity warning;
    wait;
  end process;
end architecture sim;
