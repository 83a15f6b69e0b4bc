-- VUnit-style test bench: a runner package driven by a string configuration, a logger with
-- levels, check_* overloads with defaults, a context declaration gathering them, and a test
-- bench running its cases in a `while test_suite loop` with a watchdog and external names.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package vu2_log_pkg is
  type log_level_t is (trace, debug, pass, info, warning, error, failure);
  type logger_t is record
    id    : natural;
    level : log_level_t;
  end record;
  constant root_logger    : logger_t := (id => 0, level => info);
  constant default_logger : logger_t := (id => 1, level => info);

  procedure set_log_level (logger : inout logger_t; level : log_level_t);
  procedure log (logger : logger_t; msg : string; level : log_level_t := info;
                 path_offset : natural := 0; line_num : natural := 0; file_name : string := "");
  procedure log (msg : string; level : log_level_t := info);
  procedure info (msg : string);
  procedure warning (logger : logger_t; msg : string);
  impure function get_log_count (level : log_level_t) return natural;
  function level_image (level : log_level_t) return string;
end package;

package body vu2_log_pkg is
  type counts_t is array (log_level_t) of natural;
  type counter_pt is protected
    procedure add (level : log_level_t);
    impure function get (level : log_level_t) return natural;
  end protected;
  type counter_pt is protected body
    variable counts : counts_t := (others => 0);
    procedure add (level : log_level_t) is
    begin
      counts(level) := counts(level) + 1;
    end procedure;
    impure function get (level : log_level_t) return natural is
    begin
      return counts(level);
    end function;
  end protected body;
  shared variable counter : counter_pt;

  function level_image (level : log_level_t) return string is
    constant img : string := log_level_t'image(level);
    variable res : string(1 to 7) := (others => ' ');
  begin
    res(1 to img'length) := img;
    return res;
  end function;

  procedure set_log_level (logger : inout logger_t; level : log_level_t) is
  begin
    logger.level := level;
  end procedure;

  procedure log (logger : logger_t; msg : string; level : log_level_t := info;
                 path_offset : natural := 0; line_num : natural := 0; file_name : string := "") is
    constant location : string := file_name & ":" & integer'image(line_num);
  begin
    counter.add(level);
    if level >= logger.level then
      if file_name'length > 0 then
        report to_string(now, ns) & " - " & level_image(level) & " - " & msg & " (" & location & ")"
          severity note;
      else
        report time'image(now) & " - " & level_image(level) & " - " & msg severity note;
      end if;
    end if;
    assert level /= failure report "failure logged: " & msg severity failure;
  end procedure;

  procedure log (msg : string; level : log_level_t := info) is
  begin
    log(default_logger, msg, level);
  end procedure;

  procedure info (msg : string) is
  begin
    log(default_logger, msg, info);
  end procedure;

  procedure warning (logger : logger_t; msg : string) is
  begin
    log(logger, msg, level => warning);
  end procedure;

  impure function get_log_count (level : log_level_t) return natural is
  begin
    return counter.get(level);
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.vu2_log_pkg.all;

package vu2_check_pkg is
  type checker_t is record
    logger  : logger_t;
    default_level : log_level_t;
  end record;
  constant default_checker : checker_t := (logger => default_logger, default_level => error);

  procedure check (expr : boolean; msg : string := "Check failed!"; level : log_level_t := error);
  procedure check (checker : checker_t; expr : boolean; msg : string := "Check failed!");
  procedure check_equal (got, expected : integer; msg : string := ""; level : log_level_t := error);
  procedure check_equal (got, expected : unsigned; msg : string := ""; level : log_level_t := error);
  procedure check_equal (got : unsigned; expected : natural; msg : string := ""; level : log_level_t := error);
  procedure check_equal (got, expected : std_logic_vector; msg : string := ""; level : log_level_t := error);
  procedure check_equal (got, expected : std_logic; msg : string := ""; level : log_level_t := error);
  procedure check_equal (got, expected : string; msg : string := ""; level : log_level_t := error);
  procedure check_equal (got, expected : time; msg : string := ""; level : log_level_t := error);
  procedure check_equal (got, expected : boolean; msg : string := ""; level : log_level_t := error);
  procedure check_match (got, expected : std_logic_vector; msg : string := ""; level : log_level_t := error);
  procedure check_false (expr : boolean; msg : string := ""; level : log_level_t := error);
  impure function check_passed return boolean;
end package;

package body vu2_check_pkg is
  procedure fail (msg, got, expected : string; level : log_level_t) is
  begin
    log(default_logger, "Equality check failed - Got " & got & ". Expected " & expected & ". " & msg, level);
  end procedure;

  procedure check (expr : boolean; msg : string := "Check failed!"; level : log_level_t := error) is
  begin
    if not expr then
      log(default_logger, msg, level);
    else
      log(default_logger, msg, pass);
    end if;
  end procedure;

  procedure check (checker : checker_t; expr : boolean; msg : string := "Check failed!") is
  begin
    check(expr, msg, checker.default_level);
  end procedure;

  procedure check_equal (got, expected : integer; msg : string := ""; level : log_level_t := error) is
  begin
    if got /= expected then fail(msg, to_string(got), to_string(expected), level); end if;
  end procedure;

  procedure check_equal (got, expected : unsigned; msg : string := ""; level : log_level_t := error) is
  begin
    if got /= expected then
      fail(msg, to_hstring(got) & " (" & to_string(to_integer(got)) & ")", to_hstring(expected), level);
    end if;
  end procedure;

  procedure check_equal (got : unsigned; expected : natural; msg : string := ""; level : log_level_t := error) is
  begin
    check_equal(got, to_unsigned(expected, got'length), msg, level);
  end procedure;

  procedure check_equal (got, expected : std_logic_vector; msg : string := ""; level : log_level_t := error) is
  begin
    if got /= expected then fail(msg, to_string(got), to_string(expected), level); end if;
  end procedure;

  procedure check_equal (got, expected : std_logic; msg : string := ""; level : log_level_t := error) is
  begin
    if got /= expected then fail(msg, std_logic'image(got), std_logic'image(expected), level); end if;
  end procedure;

  procedure check_equal (got, expected : string; msg : string := ""; level : log_level_t := error) is
  begin
    if got /= expected then fail(msg, '"' & got & '"', '"' & expected & '"', level); end if;
  end procedure;

  procedure check_equal (got, expected : time; msg : string := ""; level : log_level_t := error) is
  begin
    if got /= expected then fail(msg, time'image(got), to_string(expected, ps), level); end if;
  end procedure;

  procedure check_equal (got, expected : boolean; msg : string := ""; level : log_level_t := error) is
  begin
    if got /= expected then fail(msg, boolean'image(got), to_string(expected), level); end if;
  end procedure;

  procedure check_match (got, expected : std_logic_vector; msg : string := ""; level : log_level_t := error) is
  begin
    if not std_match(got, expected) then fail(msg, to_string(got), to_string(expected), level); end if;
  end procedure;

  procedure check_false (expr : boolean; msg : string := ""; level : log_level_t := error) is
  begin
    check(not expr, msg, level);
  end procedure;

  impure function check_passed return boolean is
  begin
    return get_log_count(error) = 0 and get_log_count(failure) = 0;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;

package vu2_run_pkg is
  constant runner_cfg_default : string := "enabled_test_cases : ,output path : ,active python runner : false";
  subtype runner_sync_t is std_logic_vector(0 to 2);
  constant runner_init : runner_sync_t := (others => 'Z');
  type runner_phase_t is (test_runner_setup, test_suite_setup, test_case_setup, test_case,
                          test_case_cleanup, test_suite_cleanup, test_runner_cleanup, test_runner_exit);

  procedure test_runner_setup (signal runner : inout runner_sync_t; runner_cfg : string := runner_cfg_default);
  procedure test_runner_cleanup (signal runner : inout runner_sync_t; external_failure : boolean := false;
                                 allow_disabled_errors : boolean := false);
  impure function test_suite return boolean;
  impure function run (name : string) return boolean;
  impure function active_test_case return string;
  procedure test_runner_watchdog (signal runner : inout runner_sync_t; constant timeout : in time);
  procedure set_timeout (signal runner : inout runner_sync_t; constant timeout : in time);
  impure function running_test_case return string;
  function get_string (cfg : string; key : string) return string;
end package;

package body vu2_run_pkg is
  type string_ptr is access string;
  type runner_state_pt is protected
    procedure set_cases (names : string);
    impure function next_case return boolean;
    impure function current return string;
    impure function claim (name : string) return boolean;
    procedure set_phase (new_phase : runner_phase_t);
    impure function get_phase return runner_phase_t;
  end protected;

  type runner_state_pt is protected body
    variable cases   : string_ptr := new string'("");
    variable pos     : positive := 1;
    variable current_name : string_ptr := new string'("");
    variable phase   : runner_phase_t := test_runner_setup;
    variable claimed : boolean := false;

    procedure set_cases (names : string) is
    begin
      deallocate(cases);
      cases := new string'(names & ",");
      pos := 1;
    end procedure;

    impure function next_case return boolean is
      variable first : positive := pos;
    begin
      if pos > cases'length then
        return false;
      end if;
      for i in pos to cases'high loop
        if cases(i) = ',' then
          deallocate(current_name);
          current_name := new string'(cases(first to i - 1));
          pos := i + 1;
          claimed := false;
          return true;
        end if;
      end loop;
      return false;
    end function;

    impure function current return string is
    begin
      return current_name.all;
    end function;

    impure function claim (name : string) return boolean is
    begin
      claimed := current_name.all = name;
      return claimed;
    end function;

    procedure set_phase (new_phase : runner_phase_t) is
    begin
      phase := new_phase;
    end procedure;

    impure function get_phase return runner_phase_t is
    begin
      return phase;
    end function;
  end protected body;

  shared variable state : runner_state_pt;

  function get_string (cfg : string; key : string) return string is
    alias c : string(1 to cfg'length) is cfg;
    variable start : natural := 0;
  begin
    for i in 1 to c'length - key'length loop
      if c(i to i + key'length - 1) = key and c(i + key'length to i + key'length + 2) = " : " then
        start := i + key'length + 3;
        for j in start to c'length loop
          if c(j) = ',' then
            return c(start to j - 1);
          end if;
        end loop;
        return c(start to c'length);
      end if;
    end loop;
    return "";
  end function;

  procedure test_runner_setup (signal runner : inout runner_sync_t; runner_cfg : string := runner_cfg_default) is
    constant enabled : string := get_string(runner_cfg, "enabled_test_cases");
  begin
    runner <= (0 => '0', others => 'Z');
    state.set_cases(enabled);
    state.set_phase(test_suite_setup);
    wait for 0 ns;
  end procedure;

  procedure test_runner_cleanup (signal runner : inout runner_sync_t; external_failure : boolean := false;
                                 allow_disabled_errors : boolean := false) is
  begin
    state.set_phase(test_runner_cleanup);
    runner(0) <= '1';
    wait for 0 ns;
    assert not external_failure report "external failure" severity failure;
    std.env.stop(0);
  end procedure;

  impure function test_suite return boolean is
  begin
    return state.next_case;
  end function;

  impure function run (name : string) return boolean is
  begin
    return state.claim(name);
  end function;

  impure function active_test_case return string is
  begin
    return state.current;
  end function;

  impure function running_test_case return string is
  begin
    return active_test_case;
  end function;

  procedure test_runner_watchdog (signal runner : inout runner_sync_t; constant timeout : in time) is
  begin
    wait until runner(0) = '1' for timeout;
    assert runner(0) = '1'
      report "Test runner timeout after " & time'image(timeout) & " in " & state.current
      severity failure;
  end procedure;

  procedure set_timeout (signal runner : inout runner_sync_t; constant timeout : in time) is
  begin
    runner(1) <= '1', '0' after timeout;
  end procedure;
end package body;

context vu2_context is
  library ieee;
  use ieee.std_logic_1164.all;
  use ieee.numeric_std.all;
  use std.textio.all;
  use std.env.all;
end context vu2_context;

library ieee;
use ieee.std_logic_1164.all, ieee.numeric_std.all;

entity vu2_counter is
  generic (WIDTH : positive := 8; WRAP : natural := 255);
  port (clk, rst, en : in std_logic; q : out unsigned(WIDTH - 1 downto 0); tc : out std_logic);
end entity;

architecture rtl of vu2_counter is
  signal cnt : unsigned(WIDTH - 1 downto 0) := (others => '0');
begin
  process (clk) is
  begin
    if rising_edge(clk) then
      if rst = '1' then
        cnt <= (others => '0');
      elsif en = '1' then
        cnt <= (others => '0') when cnt = WRAP else cnt + 1;
      end if;
    end if;
  end process;
  q <= cnt;
  tc <= '1' when cnt = WRAP and en = '1' else '0';
end architecture;

library work;
context work.vu2_context;
use work.vu2_log_pkg.all, work.vu2_check_pkg.all;
use work.vu2_run_pkg.all;

entity tb2_vunit_runner is
  generic (runner_cfg : string := "enabled_test_cases : reset,count up,wrap,force count,output path : /tmp");
end entity;

architecture tb of tb2_vunit_runner is
  constant CLK_PERIOD : time := 10 ns;
  signal runner : runner_sync_t := runner_init;
  signal clk    : std_logic := '0';
  signal rst, en : std_logic := '0';
  signal q      : unsigned(3 downto 0);
  signal tc     : std_logic;
  signal stop_clk : boolean := false;
begin
  clk <= not clk after CLK_PERIOD / 2 when not stop_clk else '0';

  dut : entity work.vu2_counter
    generic map (WIDTH => 4, WRAP => 11)
    port map (clk => clk, rst => rst, en => en, q => q, tc => tc);

  main : process
    alias dut_cnt is <<signal .tb2_vunit_runner.dut.cnt : unsigned(3 downto 0)>>;
    variable logger : logger_t := default_logger;
    variable seen_tc : natural := 0;

    procedure tick (n : positive := 1) is
    begin
      for i in 1 to n loop
        wait until rising_edge(clk);
      end loop;
      wait for 1 ns;
    end procedure;
  begin
    test_runner_setup(runner, runner_cfg);
    set_log_level(logger, debug);
    log(logger, "output path is " & get_string(runner_cfg, "output path"), debug);
    while test_suite loop
      rst <= '1';
      tick(2);
      rst <= '0';
      info("running " & active_test_case);
      if run("reset") then
        check_equal(q, 0, "count after reset");
        check_equal(tc, '0');
        check_equal(dut_cnt, q, "internal count");
      elsif run("count up") then
        en <= '1';
        tick(5);
        check_equal(q, to_unsigned(5, 4), "count after 5 cycles", warning);
        check_match(std_logic_vector(q), "01--");
        check(q > 4, level => error);
      elsif run("wrap") then
        en <= '1';
        for i in 0 to 30 loop
          tick;
          if tc = '1' then
            seen_tc := seen_tc + 1;
          end if;
        end loop;
        check_equal(seen_tc, 2, "terminal counts seen");
        check_false(q > 11, msg => "count above WRAP");
      elsif run("force count") then
        dut_cnt <= force x"A";
        tick;
        check_equal(q, x"A", "forced count");
        dut_cnt <= release;
        en <= '1';
        tick;
        check_equal(std_logic_vector(q), "1011");
      end if;
      en <= '0';
    end loop;
    check(default_checker, check_passed, "all checks passed");
    check_equal(running_test_case, active_test_case);
    check_equal(now > 0 ns, true);
    stop_clk <= true;
    test_runner_cleanup(runner);
  end process;

  watchdog : test_runner_watchdog(runner, 100 us);
end architecture;
