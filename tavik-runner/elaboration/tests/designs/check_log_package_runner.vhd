library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package check_pkg is
  type log_level_t is (trace, debug, info, warning, error, failure);

  type checker_t is protected
    procedure set_name(name : string);
    procedure set_level(level : log_level_t);
    procedure log(level : log_level_t; msg : string);
    procedure check(cond : boolean; msg : string := "check failed");
    procedure check_equal(got, expected : integer; msg : string := "");
    procedure check_equal(got, expected : std_logic_vector; msg : string := "");
    procedure check_equal(got, expected : string; msg : string := "");
    impure function passed return natural;
    impure function failed return natural;
  end protected checker_t;

  procedure test_runner_cleanup(variable c : inout checker_t);
end package check_pkg;

package body check_pkg is
  function upper(s : string) return string is
    variable r : string(1 to s'length) := s;
  begin
    for i in r'range loop
      if r(i) >= 'a' and r(i) <= 'z' then
        r(i) := character'val(character'pos(r(i)) - 32);
      end if;
    end loop;
    return r;
  end function upper;

  type checker_t is protected body
    variable name_v : string(1 to 16) := (others => ' ');
    variable name_len : natural := 0;
    variable level_v : log_level_t := info;
    variable pass_count, fail_count : natural := 0;

    procedure set_name(name : string) is
    begin
      name_len := name'length;
      name_v(1 to name_len) := name;
    end procedure set_name;

    procedure set_level(level : log_level_t) is
    begin
      level_v := level;
    end procedure set_level;

    procedure log(level : log_level_t; msg : string) is
    begin
      if level >= level_v then
        case level is
          when trace | debug | info =>
            report "[" & name_v(1 to name_len) & "] " & upper(log_level_t'image(level)) & ": " & msg severity note;
          when warning =>
            report "[" & name_v(1 to name_len) & "] " & msg severity warning;
          when error =>
            report "[" & name_v(1 to name_len) & "] " & msg severity error;
          when failure =>
            report "[" & name_v(1 to name_len) & "] " & msg severity failure;
        end case;
      end if;
    end procedure log;

    procedure check(cond : boolean; msg : string := "check failed") is
    begin
      if cond then
        pass_count := pass_count + 1;
        log(debug, "pass: " & msg);
      else
        fail_count := fail_count + 1;
        log(error, msg);
      end if;
    end procedure check;

    procedure check_equal(got, expected : integer; msg : string := "") is
    begin
      check(got = expected, "equality check " & msg & ": got " & integer'image(got)
        & ", expected " & integer'image(expected));
    end procedure check_equal;

    procedure check_equal(got, expected : std_logic_vector; msg : string := "") is
    begin
      check(got = expected, "equality check " & msg & ": got " & to_string(got) & ", expected " & to_string(expected));
    end procedure check_equal;

    procedure check_equal(got, expected : string; msg : string := "") is
    begin
      check(got = expected, "equality check " & msg & ": got """ & got & """, expected """ & expected & """");
    end procedure check_equal;

    impure function passed return natural is
    begin
      return pass_count;
    end function passed;

    impure function failed return natural is
    begin
      return fail_count;
    end function failed;
  end protected body checker_t;

  procedure test_runner_cleanup(variable c : inout checker_t) is
  begin
    c.log(info, "passed " & integer'image(c.passed) & ", failed " & integer'image(c.failed));
    if c.failed > 0 then
      std.env.stop(1);
    else
      std.env.finish(0);
    end if;
  end procedure test_runner_cleanup;
end package body check_pkg;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.check_pkg.all;

entity tb is
end entity tb;

architecture sim of tb is
  shared variable checker : checker_t;

  function popcount(v : std_logic_vector) return natural is
    variable n : natural := 0;
  begin
    for i in v'range loop
      if v(i) = '1' then
        n := n + 1;
      end if;
    end loop;
    return n;
  end function popcount;

  function reverse(v : std_logic_vector) return std_logic_vector is
    variable r : std_logic_vector(v'reverse_range);
  begin
    for i in v'range loop
      r(i) := v(i);
    end loop;
    return r;
  end function reverse;
begin
  main : process
    type test_name_array is array (natural range <>) of string(1 to 8);
    constant tests : test_name_array := ("popcount", "reverse ", "strings ");
  begin
    checker.set_name("tb");
    checker.set_level(debug);
    for t in tests'range loop
      checker.log(info, "running test " & tests(t));
      if tests(t) = "popcount" then
        checker.check_equal(popcount("10110"), 3, "popcount 10110");
        checker.check_equal(popcount(x"FF00"), 8);
        checker.set_level(info);
        checker.check_equal(popcount("UXZ1"), 1, "metavalues");
      elsif tests(t) = "reverse " then
        checker.check_equal(reverse("1100"), "0011", "reverse");
        checker.check_equal(reverse("1000"), "1000", "deliberately wrong");
      else
        checker.check_equal(integer'image(-42), "-42");
        checker.check_equal(to_string(unsigned'("0101")), "0101", "to_string");
        checker.check(to_hstring(std_logic_vector'(x"BEEF")) = "BEEF", "hex");
      end if;
    end loop;
    checker.log(warning, "one check is expected to fail");
    test_runner_cleanup(checker);
    wait;
  end process;
end architecture sim;
