-- A small unit-test framework: a logger held in a protected type, check procedures overloaded on many
-- types with default messages, and a summary that stops the run through std.env.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

package log_pkg is
  type log_level_t is (debug, info, warning, error, failure);
  type logger_t is protected
    procedure set_name(name : string);
    impure function get_name return string;
    procedure log(level : log_level_t; msg : string);
    procedure set_threshold(level : log_level_t);
    impure function count(level : log_level_t) return natural;
  end protected logger_t;
  shared variable logger : logger_t;
  procedure info(msg : string);
  procedure debug(msg : string);
end package log_pkg;

package body log_pkg is
  type logger_t is protected body
    type count_array_t is array (log_level_t) of natural;
    variable counts : count_array_t := (others => 0);
    variable threshold : log_level_t := info;
    variable name_v : line := new string'("default");

    procedure set_name(name : string) is
    begin
      deallocate(name_v);
      name_v := new string'(name);
    end procedure;

    impure function get_name return string is
    begin
      return name_v.all;
    end function;

    procedure log(level : log_level_t; msg : string) is
    begin
      counts(level) := counts(level) + 1;
      if level >= threshold then
        report "[" & name_v.all & "] " & log_level_t'image(level) & ": " & msg;
      end if;
    end procedure;

    procedure set_threshold(level : log_level_t) is
    begin
      threshold := level;
    end procedure;

    impure function count(level : log_level_t) return natural is
    begin
      return counts(level);
    end function;
  end protected body logger_t;

  procedure info(msg : string) is
  begin
    logger.log(info, msg);
  end procedure;

  procedure debug(msg : string) is
  begin
    logger.log(debug, msg);
  end procedure;
end package body log_pkg;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.log_pkg.all;

package check_pkg is
  procedure check(expr : boolean; msg : string := "Check failed");
  procedure check_equal(got, expected : integer; msg : string := "Equality check failed");
  procedure check_equal(got, expected : std_logic_vector; msg : string := "Equality check failed");
  procedure check_equal(got, expected : unsigned; msg : string := "Equality check failed");
  procedure check_equal(got, expected : std_logic; msg : string := "Equality check failed");
  procedure check_equal(got, expected : string; msg : string := "Equality check failed");
  procedure check_equal(got, expected : real; msg : string := "Equality check failed"; tolerance : real := 1.0e-9);
  procedure check_equal(got, expected : time; msg : string := "Equality check failed");
  impure function checks_passed return natural;
  impure function checks_failed return natural;
end package check_pkg;

package body check_pkg is
  shared variable stats : logger_t;

  procedure pass(msg : string) is
  begin
    stats.log(debug, msg);
    debug("passed: " & msg);
  end procedure;

  procedure fail(msg : string; got, expected : string) is
  begin
    stats.log(error, msg);
    logger.log(error, msg & " - Got " & got & ". Expected " & expected & ".");
  end procedure;

  procedure check(expr : boolean; msg : string := "Check failed") is
  begin
    if expr then pass(msg); else fail(msg, "false", "true"); end if;
  end procedure;

  procedure check_equal(got, expected : integer; msg : string := "Equality check failed") is
  begin
    if got = expected then pass(msg); else fail(msg, integer'image(got), integer'image(expected)); end if;
  end procedure;

  procedure check_equal(got, expected : std_logic_vector; msg : string := "Equality check failed") is
  begin
    if got = expected then pass(msg);
    else fail(msg, to_string(got) & " (" & to_hstring(got) & ")", to_string(expected) & " (" & to_hstring(expected) & ")");
    end if;
  end procedure;

  procedure check_equal(got, expected : unsigned; msg : string := "Equality check failed") is
  begin
    if got = expected then pass(msg);
    else fail(msg, to_string(got) & " (" & integer'image(to_integer(got)) & ")", to_string(expected) & " (" & integer'image(to_integer(expected)) & ")");
    end if;
  end procedure;

  procedure check_equal(got, expected : std_logic; msg : string := "Equality check failed") is
  begin
    if got = expected then pass(msg); else fail(msg, std_logic'image(got), std_logic'image(expected)); end if;
  end procedure;

  procedure check_equal(got, expected : string; msg : string := "Equality check failed") is
  begin
    if got = expected then pass(msg); else fail(msg, '"' & got & '"', '"' & expected & '"'); end if;
  end procedure;

  procedure check_equal(got, expected : real; msg : string := "Equality check failed"; tolerance : real := 1.0e-9) is
  begin
    if abs (got - expected) <= tolerance then pass(msg); else fail(msg, real'image(got), real'image(expected)); end if;
  end procedure;

  procedure check_equal(got, expected : time; msg : string := "Equality check failed") is
  begin
    if got = expected then pass(msg); else fail(msg, time'image(got), time'image(expected)); end if;
  end procedure;

  impure function checks_passed return natural is
  begin
    return stats.count(debug);
  end function;

  impure function checks_failed return natural is
  begin
    return stats.count(error);
  end function;
end package body check_pkg;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.log_pkg.all;
use work.check_pkg.all;

entity tb is
end entity tb;

architecture test of tb is
  signal counter : unsigned(7 downto 0) := (others => '0');
  signal clk : std_logic := '0';
begin
  clk <= not clk after 5 ns when now < 100 ns;

  count : process (clk)
  begin
    if rising_edge(clk) then
      counter <= counter + 3;
    end if;
  end process;

  main : process
  begin
    logger.set_name(tb'path_name);
    info("starting " & main'instance_name);
    check(true);
    check_equal(12, 12);
    check_equal(std_logic_vector'(x"A5"), x"A5", "vector");
    wait until rising_edge(clk);
    wait until rising_edge(clk);
    wait for 1 ns;
    check_equal(counter, to_unsigned(6, 8), "counter after two edges");
    check_equal(counter, to_unsigned(7, 8), "counter wrong on purpose");
    check_equal(std_logic_vector(counter), x"07");
    check_equal(clk, '1', "clock high");
    check_equal(string'("abc"), "abd");
    check_equal(0.1 + 0.2, 0.3, "sum of reals");
    check_equal(now, 16 ns, "time");
    logger.set_threshold(warning);
    info("this is filtered");
    logger.set_threshold(debug);
    debug("now visible");
    report "passed " & integer'image(checks_passed) & " failed " & integer'image(checks_failed);
    report "logged errors " & integer'image(logger.count(error)) & " by " & logger.get_name;
    if checks_failed /= 0 then
      std.env.stop(1);
    end if;
    std.env.stop(0);
    wait;
  end process;
end architecture test;
