use std.textio.all;

package runner_pkg is
  type runner_t is protected
    procedure setup(cfg : string);
    impure function test_suite return boolean;
    impure function run(name : string) return boolean;
    impure function current return string;
    impure function get_param(key : string; dflt : string := "") return string;
    procedure fail(msg : string);
    impure function failures return natural;
  end protected;
  shared variable runner : runner_t;

  function find(s : string; pat : string; start : natural := 0) return integer;
  function strip(s : string) return string;
end package;

package body runner_pkg is
  function find(s : string; pat : string; start : natural := 0) return integer is
    variable first : integer := s'low;
  begin
    if start > s'low then first := start; end if;
    for i in first to s'high - pat'length + 1 loop
      if s(i to i + pat'length - 1) = pat then
        return i;
      end if;
    end loop;
    return -1;
  end function;

  function strip(s : string) return string is
    variable lo : integer := s'low;
    variable hi : integer := s'high;
  begin
    while lo <= hi and s(lo) = ' ' loop lo := lo + 1; end loop;
    while hi >= lo and s(hi) = ' ' loop hi := hi - 1; end loop;
    return s(lo to hi);
  end function;

  type runner_t is protected body
    variable cfg_v   : line;
    variable tests   : line;
    variable pos     : natural := 1;
    variable cur     : line := new string'("");
    variable started : boolean := false;
    variable nfail   : natural := 0;

    impure function get_param(key : string; dflt : string := "") return string is
      constant c : string := cfg_v.all;
      variable k, e : integer;
    begin
      k := find(c, key & " : ");
      if k < 0 then
        return dflt;
      end if;
      k := k + key'length + 3;
      e := find(c, ",", k);
      if e < 0 then
        return strip(c(k to c'high));
      end if;
      return strip(c(k to e - 1));
    end function;

    procedure setup(cfg : string) is
    begin
      cfg_v := new string'(cfg);
      tests := new string'(get_param("enabled_test_cases", "") & ";");
    end procedure;

    impure function test_suite return boolean is
      variable e : integer;
    begin
      if pos > tests'length then
        return false;
      end if;
      e := find(tests.all, ";", pos);
      deallocate(cur);
      cur := new string'(strip(tests(pos to e - 1)));
      pos := e + 1;
      if cur'length = 0 then
        return test_suite;
      end if;
      return true;
    end function;

    impure function run(name : string) return boolean is
    begin
      return cur.all = name;
    end function;

    impure function current return string is
    begin
      return cur.all;
    end function;

    procedure fail(msg : string) is
    begin
      nfail := nfail + 1;
      report "FAIL [" & cur.all & "] " & msg severity error;
    end procedure;

    impure function failures return natural is
    begin
      return nfail;
    end function;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;
use work.runner_pkg.all;

package check_pkg is
  procedure check_equal(got, exp : integer; msg : string := "");
  procedure check_equal(got, exp : std_logic_vector; msg : string := "");
  procedure check_equal(got, exp : unsigned; msg : string := "");
  procedure check_equal(got, exp : boolean; msg : string := "");
  procedure check_equal(got, exp : string; msg : string := "");
  procedure check_equal(got, exp : real; tol : real := 0.0; msg : string := "");
  procedure check_equal(got, exp : time; msg : string := "");
  procedure check(cond : boolean; msg : string := "check failed");
  impure function checks_done return natural;
end package;

package body check_pkg is
  type counter_t is protected
    procedure bump;
    impure function value return natural;
  end protected;
  type counter_t is protected body
    variable n : natural := 0;
    procedure bump is
    begin
      n := n + 1;
    end procedure;
    impure function value return natural is
    begin
      return n;
    end function;
  end protected body;
  shared variable n_checks : counter_t;

  impure function checks_done return natural is
  begin
    return n_checks.value;
  end function;

  procedure bump is
  begin
    n_checks.bump;
  end procedure;

  procedure outcome(ok : boolean; got, exp : string; msg : string) is
    variable l : line;
  begin
    bump;
    if ok then return; end if;
    write(l, string'("got "));
    write(l, got);
    write(l, string'(", expected "));
    write(l, exp);
    if msg'length > 0 then
      write(l, string'(" - "));
      write(l, msg);
    end if;
    runner.fail(l.all);
    deallocate(l);
  end procedure;

  procedure check_equal(got, exp : integer; msg : string := "") is
  begin
    outcome(got = exp, integer'image(got), integer'image(exp), msg);
  end procedure;
  procedure check_equal(got, exp : std_logic_vector; msg : string := "") is
  begin
    outcome(got = exp, to_string(got), to_string(exp), msg);
  end procedure;
  procedure check_equal(got, exp : unsigned; msg : string := "") is
  begin
    outcome(got = exp, to_hstring(got) & " (" & integer'image(to_integer(got)) & ")", to_hstring(exp), msg);
  end procedure;
  procedure check_equal(got, exp : boolean; msg : string := "") is
  begin
    outcome(got = exp, boolean'image(got), boolean'image(exp), msg);
  end procedure;
  procedure check_equal(got, exp : string; msg : string := "") is
  begin
    outcome(got = exp, '"' & got & '"', '"' & exp & '"', msg);
  end procedure;
  procedure check_equal(got, exp : real; tol : real := 0.0; msg : string := "") is
  begin
    outcome(abs (got - exp) <= tol, real'image(got), real'image(exp), msg);
  end procedure;
  procedure check_equal(got, exp : time; msg : string := "") is
  begin
    outcome(got = exp, time'image(got), to_string(exp, ns), msg);
  end procedure;
  procedure check(cond : boolean; msg : string := "check failed") is
  begin
    outcome(cond, "false", "true", msg);
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;
use work.runner_pkg.all;
use work.check_pkg.all;

entity tb is
  generic (runner_cfg : string := "active python runner : true, enabled_test_cases : add; shift ;;strings;  timing;fails; real, seed : 42, output path : /tmp/x");
end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal cnt : unsigned(7 downto 0) := (others => '0');
begin
  clk <= not clk after 5 ns;
  cnt <= cnt + 1 when rising_edge(clk);

  main : process
    variable msg : line;
    variable seed : integer;
    variable t0 : time;
  begin
    runner.setup(runner_cfg);
    seed := integer'value(runner.get_param("seed"));
    report "seed " & integer'image(seed) & " path '" & runner.get_param("output path") & "' missing '" & runner.get_param("nothing", "dflt") & "'";
    while runner.test_suite loop
      report "running " & runner.current;
      if runner.run("add") then
        check_equal(2 + 2, 4);
        check_equal(seed mod 10, 2, "seed digit");
      elsif runner.run("shift") then
        check_equal(std_logic_vector'("0011") sll 1, "0110");
        check_equal(unsigned'(x"0F") rol 4, x"F0");
      elsif runner.run("strings") then
        check_equal(strip("  ab c  "), "ab c");
        check_equal(find("a,b,c", ",", 3), 4);
        check_equal(integer'value(" 17 "), 17);
        check_equal(real'value("2.5e1"), 25.0, 0.0);
        check_equal(boolean'value("TRUE"), true);
      elsif runner.run("timing") then
        t0 := now;
        wait until cnt = 3;
        check_equal(now - t0, 25 ns);
        wait until rising_edge(clk) for 100 ns;
        check_equal(cnt, to_unsigned(4, 8));
        check_equal(time'value("35 ns"), now);
      elsif runner.run("fails") then
        write(msg, string'("deliberate at "));
        write(msg, now, unit => ns);
        check_equal(cnt, to_unsigned(99, 8), msg.all);
        check_equal(1.0, 1.5, 0.25);
        check(false, "explicit");
        check_equal(string'("abc"), "abd");
      elsif runner.run("real") then
        check_equal(ieee.math_real.sqrt(2.0), 1.41421356, 1.0e-6);
      else
        report "unknown test " & runner.current severity warning;
      end if;
    end loop;
    report "checks " & integer'image(checks_done) & " failures " & integer'image(runner.failures);
    std.env.stop(runner.failures);
    wait;
  end process;
end architecture;
