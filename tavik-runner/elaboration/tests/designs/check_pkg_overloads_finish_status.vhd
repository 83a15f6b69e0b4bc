-- A check and log package in the style of unit-test frameworks: check_equal overloads for integer,
-- std_logic_vector, unsigned, string, boolean and time with optional messages, a log level threshold,
-- pass and error counters kept in a protected type, and a final std.env.finish with the error count.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package check_pkg is
  type level_t is (trace, debug, info, warning, error);
  type counters_t is protected
    procedure pass;
    procedure fail;
    impure function passes return natural;
    impure function errors return natural;
    procedure set_level(l : level_t);
    impure function level return level_t;
  end protected;
  shared variable counters : counters_t;

  procedure log(l : level_t; msg : string);
  procedure check(cond : boolean; msg : string := "check");
  procedure check_equal(got, expected : integer; msg : string := "");
  procedure check_equal(got, expected : std_logic_vector; msg : string := "");
  procedure check_equal(got, expected : unsigned; msg : string := "");
  procedure check_equal(got : unsigned; expected : natural; msg : string := "");
  procedure check_equal(got, expected : string; msg : string := "");
  procedure check_equal(got, expected : boolean; msg : string := "");
  procedure check_equal(got, expected : time; msg : string := "");
  procedure test_runner_cleanup;
end package;

package body check_pkg is
  type counters_t is protected body
    variable p, e : natural := 0;
    variable lvl : level_t := info;
    procedure pass is begin p := p + 1; end procedure;
    procedure fail is begin e := e + 1; end procedure;
    impure function passes return natural is begin return p; end function;
    impure function errors return natural is begin return e; end function;
    procedure set_level(l : level_t) is begin lvl := l; end procedure;
    impure function level return level_t is begin return lvl; end function;
  end protected body;

  procedure log(l : level_t; msg : string) is
  begin
    if l >= counters.level then
      report level_t'image(l) & ": " & msg;
    end if;
  end procedure;

  procedure result(ok : boolean; what, msg : string) is
  begin
    if ok then
      counters.pass;
      log(debug, "passed " & what);
    else
      counters.fail;
      if msg = "" then
        log(error, "check_equal failed - " & what);
      else
        log(error, msg & " - " & what);
      end if;
    end if;
  end procedure;

  procedure check(cond : boolean; msg : string := "check") is
  begin
    result(cond, "condition", msg);
  end procedure;

  procedure check_equal(got, expected : integer; msg : string := "") is
  begin
    result(got = expected, "got " & integer'image(got) & ", expected " & integer'image(expected), msg);
  end procedure;

  procedure check_equal(got, expected : std_logic_vector; msg : string := "") is
  begin
    result(got = expected, "got " & to_string(got) & " (" & to_hstring(got) & "), expected "
      & to_string(expected) & " (" & to_hstring(expected) & ")", msg);
  end procedure;

  procedure check_equal(got, expected : unsigned; msg : string := "") is
  begin
    result(got = expected, "got " & to_string(got) & " (" & integer'image(to_integer(got)) & "), expected "
      & to_string(expected) & " (" & integer'image(to_integer(expected)) & ")", msg);
  end procedure;

  procedure check_equal(got : unsigned; expected : natural; msg : string := "") is
  begin
    check_equal(got, to_unsigned(expected, got'length), msg);
  end procedure;

  procedure check_equal(got, expected : string; msg : string := "") is
  begin
    result(got = expected, "got """ & got & """, expected """ & expected & """", msg);
  end procedure;

  procedure check_equal(got, expected : boolean; msg : string := "") is
  begin
    result(got = expected, "got " & boolean'image(got) & ", expected " & boolean'image(expected), msg);
  end procedure;

  procedure check_equal(got, expected : time; msg : string := "") is
  begin
    result(got = expected, "got " & time'image(got) & ", expected " & time'image(expected), msg);
  end procedure;

  procedure test_runner_cleanup is
  begin
    report "passed " & integer'image(counters.passes) & ", failed " & integer'image(counters.errors);
    if counters.errors = 0 then
      std.env.finish(0);
    else
      std.env.finish(1);
    end if;
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.check_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal count : unsigned(7 downto 0) := (others => '0');
  signal last_edge : time := 0 ns;
begin
  clk <= not clk after 5 ns;

  counter : process (clk)
  begin
    if rising_edge(clk) then
      count <= count + 3;
      last_edge <= now;
    end if;
  end process;

  main : process
    variable start : time;
  begin
    log(info, "starting");
    check_equal(count, 0, "reset value");
    counters.set_level(debug);
    wait until rising_edge(clk);
    start := now;
    wait for 1 ns;
    check_equal(count, to_unsigned(3, 8));
    check_equal(std_logic_vector(count), x"03", "as vector");
    check_equal(last_edge, start);
    for i in 1 to 4 loop
      wait until rising_edge(clk);
    end loop;
    wait for 1 ns;
    check_equal(now - start, 41 ns, "elapsed");
    check_equal(to_integer(count), 15);
    counters.set_level(info);
    check_equal(count, 16, "deliberately wrong");
    check_equal(std_logic_vector(count(3 downto 0)), "1110");
    check_equal(to_hstring(count), "0F", "hex text");
    check_equal(to_hstring(count), "F", "short hex text");
    check_equal(count > 10, true);
    check(clk = '1', "clock high after edge");
    log(trace, "not shown");
    log(warning, "count is " & to_string(count));
    test_runner_cleanup;
  end process;
end architecture;
