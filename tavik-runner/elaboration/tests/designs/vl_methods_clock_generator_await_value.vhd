library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package string_methods_pkg is
  type radix_t is (BIN, HEX, DEC, HEX_BIN_IF_INVALID);
  type justify_t is (LEFT, RIGHT, CENTER);
  function justify(s : string; side : justify_t; width : natural; fill : character := ' ') return string;
  function to_string(v : std_logic_vector; radix : radix_t; prefix : boolean := true) return string;
  function replace(s : string; target, with_c : character) return string;
  function pos_of(s : string; c : character) return natural;
  function reverse(s : string) return string;
  function remove_initial_chars(s : string; n : natural) return string;
end package;

package body string_methods_pkg is
  function pad_of(len, width : natural) return natural is
  begin
    if width > len then
      return width - len;
    end if;
    return 0;
  end function;

  function justify(s : string; side : justify_t; width : natural; fill : character := ' ') return string is
    constant pad : natural := pad_of(s'length, width);
    constant lpad : natural := pad / 2;
    constant fills : string(1 to pad) := (others => fill);
  begin
    case side is
      when LEFT => return s & fills;
      when RIGHT => return fills & s;
      when CENTER => return fills(1 to lpad) & s & fills(lpad + 1 to pad);
    end case;
  end function;

  function to_string(v : std_logic_vector; radix : radix_t; prefix : boolean := true) return string is
    function pre(p : string) return string is
    begin
      if prefix then
        return p;
      end if;
      return "";
    end function;
  begin
    case radix is
      when BIN => return pre("b""") & to_string(v) & pre("""");
      when HEX => return pre("x""") & to_hstring(v) & pre("""");
      when DEC =>
        if is_x(v) then
          return "X";
        end if;
        return integer'image(to_integer(unsigned(v)));
      when HEX_BIN_IF_INVALID =>
        if is_x(v) then
          return to_string(v, BIN, prefix) & " (invalid)";
        end if;
        return to_string(v, HEX, prefix);
    end case;
  end function;

  function replace(s : string; target, with_c : character) return string is
    variable r : string(s'range) := s;
  begin
    for i in r'range loop
      if r(i) = target then
        r(i) := with_c;
      end if;
    end loop;
    return r;
  end function;

  function pos_of(s : string; c : character) return natural is
    alias a : string(1 to s'length) is s;
  begin
    for i in a'range loop
      if a(i) = c then
        return i;
      end if;
    end loop;
    return 0;
  end function;

  function reverse(s : string) return string is
    variable r : string(s'reverse_range);
  begin
    for i in s'range loop
      r(i) := s(i);
    end loop;
    return r;
  end function;

  function remove_initial_chars(s : string; n : natural) return string is
    alias a : string(1 to s'length) is s;
  begin
    if n >= s'length then
      return "";
    end if;
    return a(n + 1 to a'high);
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.string_methods_pkg.all;

package methods_pkg is
  signal global_trigger : std_logic := 'L';
  type counter_t is protected
    procedure increment;
    impure function value return natural;
  end protected;
  shared variable alert_errors : counter_t;

  procedure clock_generator(signal clk : inout std_logic; signal ena : in boolean; constant period : in time;
                            constant name : in string; constant high_pct : in natural := 50);
  procedure await_value(signal target : in std_logic_vector; constant exp : in std_logic_vector;
                        constant min_time, max_time : in time; constant msg : in string);
  procedure check_stable(signal target : in std_logic_vector; constant stable_req : in time;
                         constant msg : in string);
  procedure gen_pulse(signal target : inout std_logic; constant duration : in time; constant msg : in string);
  procedure edge_counter(signal clk : in std_logic; signal count : out natural);
  procedure tb_error(msg : string);
end package;

package body methods_pkg is
  type counter_t is protected body
    variable n : natural := 0;

    procedure increment is
    begin
      n := n + 1;
    end procedure;

    impure function value return natural is
    begin
      return n;
    end function;
  end protected body;

  procedure tb_error(msg : string) is
  begin
    alert_errors.increment;
    report "ERROR: " & msg severity error;
  end procedure;

  procedure clock_generator(signal clk : inout std_logic; signal ena : in boolean; constant period : in time;
                            constant name : in string; constant high_pct : in natural := 50) is
    constant high_time : time := period * high_pct / 100;
  begin
    report "clock " & name & " period " & time'image(period) & " high " & time'image(high_time);
    clk <= '0';
    loop
      if not ena then
        wait until ena;
      end if;
      clk <= '1';
      wait for high_time;
      clk <= '0';
      wait for period - high_time;
    end loop;
  end procedure;

  procedure await_value(signal target : in std_logic_vector; constant exp : in std_logic_vector;
                        constant min_time, max_time : in time; constant msg : in string) is
    constant start : time := now;
    variable waited : time;
  begin
    if target /= exp then
      wait until target = exp for max_time;
    end if;
    waited := now - start;
    if target /= exp then
      tb_error("await_value " & to_string(exp, HEX) & " timed out after " & time'image(waited) & ", value "
               & to_string(target, HEX_BIN_IF_INVALID) & ": " & msg);
    elsif waited < min_time then
      tb_error("await_value " & to_string(exp, HEX) & " too early: " & time'image(waited) & ": " & msg);
    else
      report "await_value " & to_string(exp, DEC) & " after " & time'image(waited) & ": " & msg;
    end if;
  end procedure;

  procedure check_stable(signal target : in std_logic_vector; constant stable_req : in time;
                         constant msg : in string) is
  begin
    if target'last_event >= stable_req then
      report "stable for " & time'image(target'last_event) & ": " & msg;
    else
      tb_error("changed " & time'image(target'last_event) & " ago: " & msg);
    end if;
  end procedure;

  procedure gen_pulse(signal target : inout std_logic; constant duration : in time; constant msg : in string) is
    constant old : std_logic := target;
  begin
    target <= not old;
    wait for duration;
    target <= old;
    report "pulse " & justify(msg, CENTER, 12, '*') & " done";
  end procedure;

  procedure edge_counter(signal clk : in std_logic; signal count : out natural) is
    variable n : natural := 0;
  begin
    loop
      wait until rising_edge(clk);
      n := n + 1;
      count <= n;
    end loop;
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.string_methods_pkg.all;
use work.methods_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk : std_logic;
  signal clk_ena : boolean := false;
  signal counter : std_logic_vector(7 downto 0) := (others => '0');
  signal edges : natural := 0;
  signal pulse : std_logic := '0';
begin
  clock_generator(clk, clk_ena, 10 ns, "main clock", high_pct => 30);
  edge_counter(clk, edges);

  global_trigger <= 'H';

  process (clk)
  begin
    if rising_edge(clk) then
      if counter = x"07" then
        counter <= (others => 'X');
      elsif is_x(counter) then
        counter <= x"20";
      else
        counter <= std_logic_vector(unsigned(counter) + 1);
      end if;
    end if;
  end process;

  main : process
    constant fwd : string(1 to 5) := "abcde";
    constant bwd : string(5 downto 1) := "edcba";
  begin
    report "[" & justify("ab", LEFT, 5) & "][" & justify("ab", RIGHT, 5, '.') & "][" & justify("abc", CENTER, 8, '-')
      & "][" & justify("toolong", CENTER, 3) & "]";
    report to_string(x"A5", BIN) & " " & to_string(x"A5", HEX, false) & " " & to_string(x"A5", DEC) & " "
      & to_string("01X1", HEX_BIN_IF_INVALID);
    report replace("a.b.c", '.', '/') & " " & integer'image(pos_of(bwd, 'c')) & " " & reverse(fwd) & " "
      & reverse(bwd) & " [" & remove_initial_chars(bwd, 2) & "][" & remove_initial_chars("xy", 5) & "]";
    report "trigger " & std_logic'image(global_trigger);
    wait for 0 ns;
    report "trigger " & std_logic'image(global_trigger);
    wait for 25 ns;
    clk_ena <= true;
    await_value(counter, x"05", 40 ns, 100 ns, "count to five");
    await_value(counter, x"20", 0 ns, 10 ns, "too soon");
    await_value(counter, x"20", 10 ns, 50 ns, "after the invalid value");
    check_stable(counter, 5 ns, "mid cycle");
    wait until falling_edge(clk);
    check_stable(counter, 5 ns, "after the falling edge");
    gen_pulse(pulse, 7 ns, "pulse");
    clk_ena <= false;
    wait for 50 ns;
    report "edges " & integer'image(edges) & " counter " & to_string(counter, HEX) & " errors "
      & integer'image(alert_errors.value) & " at " & time'image(now);
    std.env.stop(alert_errors.value);
    wait;
  end process;
end architecture;
