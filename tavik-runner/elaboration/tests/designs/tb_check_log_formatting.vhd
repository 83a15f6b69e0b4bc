-- A VUnit-style check and log package: checks that count passes and failures and log lines built
-- with to_string, to_hstring, to_ostring, justify and a hand-written image of a record.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

package check_log_pkg is
  type log_level_t is (debug, info, warning, error, failure);
  type checker_stat_t is record
    checks : natural;
    passed : natural;
    failed : natural;
  end record;
  procedure log(level : log_level_t; msg : string);
  procedure check_equal(got, expected : std_logic_vector; msg : string);
  procedure check_equal(got, expected : integer; msg : string);
  procedure check_true(cond : boolean; msg : string);
  impure function get_stat return checker_stat_t;
  function image(s : checker_stat_t) return string;
end package check_log_pkg;

package body check_log_pkg is
  type stat_box is protected
    procedure add(ok : boolean);
    impure function get return checker_stat_t;
  end protected stat_box;
  type stat_box is protected body
    variable s : checker_stat_t := (0, 0, 0);
    procedure add(ok : boolean) is
    begin
      s.checks := s.checks + 1;
      if ok then s.passed := s.passed + 1; else s.failed := s.failed + 1; end if;
    end procedure;
    impure function get return checker_stat_t is
    begin
      return s;
    end function;
  end protected body stat_box;
  shared variable stats : stat_box;

  procedure log(level : log_level_t; msg : string) is
    variable l : line;
  begin
    write(l, justify(time'image(now), right, 12));
    write(l, string'(" | "));
    write(l, log_level_t'image(level), left, 8);
    write(l, string'("| "));
    write(l, msg);
    writeline(output, l);
  end procedure;

  procedure check_equal(got, expected : std_logic_vector; msg : string) is
  begin
    stats.add(got = expected);
    if got = expected then
      log(debug, msg & ": " & to_hstring(got));
    else
      log(error, msg & ": got x""" & to_hstring(got) & """ (o""" & to_ostring(got) & """), expected "
          & to_string(expected));
    end if;
  end procedure;

  procedure check_equal(got, expected : integer; msg : string) is
  begin
    stats.add(got = expected);
    if got /= expected then
      log(error, msg & ": got " & to_string(got) & ", expected " & to_string(expected));
    end if;
  end procedure;

  procedure check_true(cond : boolean; msg : string) is
  begin
    stats.add(cond);
    if not cond then
      log(warning, "check_true failed: " & msg);
    end if;
  end procedure;

  impure function get_stat return checker_stat_t is
  begin
    return stats.get;
  end function;

  function image(s : checker_stat_t) return string is
  begin
    return "(checks => " & to_string(s.checks) & ", passed => " & to_string(s.passed)
      & ", failed => " & to_string(s.failed) & ")";
  end function;
end package body check_log_pkg;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;
use work.check_log_pkg.all;

entity tb is
end entity tb;

architecture sim of tb is
  signal a, b : unsigned(11 downto 0) := (others => '0');
  signal sum  : unsigned(12 downto 0);
begin
  sum <= resize(a, 13) + resize(b, 13);

  test_runner : process
    variable st : checker_stat_t;
    variable l  : line;
  begin
    log(info, "test start");
    a <= x"7ff"; b <= x"001";
    wait for 1 ns;
    check_equal(std_logic_vector(sum), "0" & x"800", "sum 7ff+001");
    a <= x"fff"; b <= x"fff";
    wait for 1 ns;
    check_equal(std_logic_vector(sum), "1" & x"ffe", "sum fff+fff");
    check_equal(std_logic_vector(sum(11 downto 0)), x"ffe", "low part of fff+fff");
    check_equal(to_integer(sum), 8190, "integer sum");
    check_equal(to_integer(sum), 8191, "integer sum off by one");
    check_true(sum(12) = '1', "carry set");
    check_true(sum(0) = '1', "bit 0 set");
    wait for 3 ns;
    st := get_stat;
    log(info, "stat " & image(st));
    write(l, string'("["));
    write(l, st.passed, right, 4);
    write(l, string'("]["));
    write(l, st.failed, left, 4);
    write(l, string'("]["));
    write(l, justify("ok", left, 5) & justify("x", right, 3) & justify("toolong", right, 3));
    write(l, string'("]"));
    writeline(output, l);
    write(l, 3.25, right, 10, 3);
    write(l, string'("|"));
    write(l, now, left, 12, ns);
    write(l, string'("|"));
    write(l, true, right, 6);
    write(l, string'("|"));
    write(l, bit_vector'("1011"), left, 6);
    write(l, string'("|"));
    writeline(output, l);
    if st.failed /= 2 then
      report "unexpected failure count " & to_string(st.failed) severity failure;
    end if;
    wait;
  end process;
end architecture sim;
