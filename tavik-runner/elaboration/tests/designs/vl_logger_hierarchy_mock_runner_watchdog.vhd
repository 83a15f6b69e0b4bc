-- A logger hierarchy named after instance paths, a mock mode for checks of the last message, and a
-- test runner driven by a string generic with a watchdog and a cleanup that stops with a status.
use std.textio.all;

package log_pkg is
  type level_t is (trace, debug, info, warning, error, failure);
  type level_counts_t is array (level_t) of natural;

  type logger_t is protected
    procedure set_name(new_name : string);
    impure function get_name return string;
    procedure set_threshold(level : level_t);
    procedure mock(enable : boolean);
    procedure log(level : level_t; msg : string);
    impure function last_message return string;
    impure function count(level : level_t) return natural;
  end protected;

  shared variable root : logger_t;
  -- Children keep their own counts and forward a copy of every message to the root.
  function short_name(path : string) return string;
end package;

package body log_pkg is
  function short_name(path : string) return string is
    variable first : integer := path'left;
    variable last : integer := path'right;
  begin
    -- ":tb:dut:" -> "tb.dut"; labels are separated by ':' and may end with one.
    while first <= last and path(first) = ':' loop
      first := first + 1;
    end loop;
    while last >= first and path(last) = ':' loop
      last := last - 1;
    end loop;
    return path(first to last);
  end function;

  type logger_t is protected body
    variable name : line := new string'("root");
    variable threshold : level_t := info;
    variable mocked : boolean := false;
    variable last : line := new string'("");
    variable counts : level_counts_t := (others => 0);

    procedure set_name(new_name : string) is
    begin
      deallocate(name);
      name := new string'(new_name);
    end procedure;

    impure function get_name return string is
    begin
      return name.all;
    end function;

    procedure set_threshold(level : level_t) is
    begin
      threshold := level;
    end procedure;

    procedure mock(enable : boolean) is
    begin
      mocked := enable;
    end procedure;

    procedure log(level : level_t; msg : string) is
      variable l : line;
      constant img : string := level_t'image(level);
    begin
      counts(level) := counts(level) + 1;
      if level < threshold then
        return;
      end if;
      write(l, justify(img, left, 8) & justify(name.all, right, 24) & " - " & msg);
      deallocate(last);
      last := new string'(l.all);
      if mocked then
        deallocate(l);
        return;
      end if;
      writeline(output, l);
    end procedure;

    impure function last_message return string is
    begin
      return last.all;
    end function;

    impure function count(level : level_t) return natural is
    begin
      return counts(level);
    end function;
  end protected body;
end package body;

use std.textio.all;
use work.log_pkg.all;

entity worker is
  generic (id : natural; delay : time);
  port (done : out boolean := false);
end entity;

architecture rtl of worker is
  shared variable logger : logger_t;
begin
  process
    constant me : string := short_name(worker'path_name);
  begin
    logger.set_name(me);
    logger.set_threshold(debug);
    logger.log(debug, "starting " & integer'image(id) & " at " & short_name(logger'instance_name));
    wait for delay;
    logger.log(info, "done after " & time'image(delay));
    root.log(info, "worker " & integer'image(id) & " reports to root");
    done <= true;
    wait;
  end process;
end architecture;

use std.textio.all;
use work.log_pkg.all;

entity tb is
  generic (
    runner_cfg : string := "enabled_test_cases : mock check,, commas,doubled,,,log levels,workers,missing case";
    timeout : time := 1 us);
end entity;

architecture sim of tb is
  type line_vector is array (natural range <>) of line;
  type line_vector_access is access line_vector;
  signal dones : boolean_vector(1 to 3);

  -- Splits at single commas; ",," stands for a comma inside a name.
  impure function parse_cases(cfg : string) return line_vector_access is
    constant key : string := "enabled_test_cases : ";
    variable r : line_vector_access := new line_vector(0 to 15);
    variable cur : line := new string'("");
    variable n : natural := 0;
    variable i : integer := cfg'left + key'length;
  begin
    assert cfg(cfg'left to cfg'left + key'length - 1) = key report "bad runner_cfg" severity failure;
    while i <= cfg'right loop
      if cfg(i) = ',' and i < cfg'right and cfg(i + 1) = ',' then
        write(cur, ',');
        i := i + 2;
      elsif cfg(i) = ',' then
        r(n) := cur;
        n := n + 1;
        cur := new string'("");
        i := i + 1;
      else
        write(cur, cfg(i));
        i := i + 1;
      end if;
    end loop;
    r(n) := cur;
    return new line_vector'(r(0 to n));
  end function;

  shared variable mock_logger : logger_t;
begin
  workers : for k in dones'range generate
    w : entity work.worker
      generic map (id => k, delay => k * 10 ns)
      port map (done => dones(k));
  end generate;

  watchdog : process
  begin
    wait for timeout;
    root.log(failure, "watchdog expired after " & time'image(timeout));
    std.env.stop(3);
    wait;
  end process;

  main : process
    variable cases : line_vector_access := parse_cases(runner_cfg);
    variable index : integer := -1;
    variable passed, failed : natural := 0;
    variable current : line;
    variable l : line;

    impure function test_suite return boolean is
    begin
      index := index + 1;
      if index > 0 then
        write(l, "  finished " & current.all);
        writeline(output, l);
      end if;
      if index < cases'length then
        current := cases(index);
        write(l, "test " & integer'image(index) & ": '" & current.all & "'");
        writeline(output, l);
        return true;
      end if;
      return false;
    end function;

    impure function run(name : string) return boolean is
    begin
      return current.all = name;
    end function;

    procedure check(cond : boolean; msg : string) is
    begin
      if cond then
        passed := passed + 1;
      else
        failed := failed + 1;
        root.log(error, "check failed: " & msg);
      end if;
    end procedure;
  begin
    root.set_name(short_name(tb'path_name));
    while test_suite loop
      if run("mock check, commas") then
        mock_logger.set_name("mocked");
        mock_logger.mock(true);
        mock_logger.log(warning, "hidden " & integer'image(42));
        check(mock_logger.last_message = "warning                   mocked - hidden 42", "mocked text");
        check(mock_logger.count(warning) = 1, "mocked count");
        mock_logger.log(trace, "below threshold");
        check(mock_logger.last_message = "warning                   mocked - hidden 42", "threshold keeps last");
        mock_logger.mock(false);
        mock_logger.log(info, "visible again");
      elsif run("hang") then
        wait;
      elsif run("doubled,") then
        check(current'length = 8, "name with a trailing comma");
      elsif run("log levels") then
        for lv in level_t'low to level_t'high loop
          root.log(lv, "level " & integer'image(level_t'pos(lv)) & " " & level_t'image(lv));
        end loop;
        check(root.count(trace) = 1 and root.count(failure) = 1, "all levels counted");
        check(level_t'value("  WARNING ") = warning, "level from its image");
      elsif run("workers") then
        wait until dones = (dones'range => true) for 100 ns;
        check(dones = (true, true, true), "workers done");
        check(root.count(info) = 4, "root info count " & integer'image(root.count(info)));
      else
        root.log(warning, "no such test '" & current.all & "'");
        failed := failed + 1;
      end if;
    end loop;
    write(l, "summary: " & integer'image(passed) & " passed, " & integer'image(failed) & " failed, "
      & integer'image(root.count(error)) & " errors at " & time'image(now));
    writeline(output, l);
    if failed > 0 then
      std.env.stop(1);
    end if;
    std.env.stop(0);
    wait;
  end process;
end architecture;
