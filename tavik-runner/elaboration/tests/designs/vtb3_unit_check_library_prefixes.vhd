-- Checks in the style of a unit-testing library: a package of check_equal overloads for integer,
-- std_logic_vector, unsigned, string, time and real with a message prefix, check_true, check_match for
-- '-' patterns, a test-case runner loop and an error count kept in a protected type of the package.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package unit_check is
  type checker_t is protected
    procedure pass;
    procedure fail(msg : string);
    procedure set_prefix(p : string);
    impure function prefix return string;
    impure function failures return natural;
    impure function total return natural;
  end protected;
  shared variable checker : checker_t;

  procedure check_true(cond : boolean; msg : string := "");
  procedure check_equal(got, expected : integer; msg : string := "");
  procedure check_equal(got, expected : std_logic_vector; msg : string := "");
  procedure check_equal(got, expected : unsigned; msg : string := "");
  procedure check_equal(got, expected : string; msg : string := "");
  procedure check_equal(got, expected : time; msg : string := "");
  procedure check_equal(got, expected : real; tolerance : real := 1.0e-9; msg : string := "");
  procedure check_match(got, pattern : std_logic_vector; msg : string := "");
end package;

package body unit_check is
  type checker_t is protected body
    variable n_pass, n_fail : natural := 0;
    variable pre : string(1 to 32);
    variable pre_len : natural := 0;
    procedure pass is
    begin
      n_pass := n_pass + 1;
    end procedure;
    procedure fail(msg : string) is
    begin
      n_fail := n_fail + 1;
      report pre(1 to pre_len) & msg severity error;
    end procedure;
    procedure set_prefix(p : string) is
    begin
      pre_len := p'length;
      pre(1 to pre_len) := p;
    end procedure;
    impure function prefix return string is
    begin
      return pre(1 to pre_len);
    end function;
    impure function failures return natural is
    begin
      return n_fail;
    end function;
    impure function total return natural is
    begin
      return n_pass + n_fail;
    end function;
  end protected body;

  procedure verdict(ok : boolean; what, msg : string) is
  begin
    if ok then
      checker.pass;
    elsif msg = "" then
      checker.fail(what);
    else
      checker.fail(msg & " - " & what);
    end if;
  end procedure;

  procedure check_true(cond : boolean; msg : string := "") is
  begin
    verdict(cond, "check_true failed", msg);
  end procedure;

  procedure check_equal(got, expected : integer; msg : string := "") is
  begin
    verdict(got = expected, "got " & integer'image(got) & ", expected " & integer'image(expected), msg);
  end procedure;

  procedure check_equal(got, expected : std_logic_vector; msg : string := "") is
  begin
    verdict(got = expected, "got " & to_string(got) & ", expected " & to_string(expected), msg);
  end procedure;

  procedure check_equal(got, expected : unsigned; msg : string := "") is
  begin
    verdict(got = expected, "got " & to_hstring(got) & "h (" & integer'image(to_integer(got)) &
            "), expected " & to_hstring(expected) & "h", msg);
  end procedure;

  procedure check_equal(got, expected : string; msg : string := "") is
  begin
    verdict(got = expected, "got """ & got & """, expected """ & expected & """", msg);
  end procedure;

  procedure check_equal(got, expected : time; msg : string := "") is
  begin
    verdict(got = expected, "got " & time'image(got) & ", expected " & time'image(expected), msg);
  end procedure;

  procedure check_equal(got, expected : real; tolerance : real := 1.0e-9; msg : string := "") is
  begin
    verdict(abs (got - expected) <= tolerance, "got " & real'image(got) & ", expected " &
            real'image(expected), msg);
  end procedure;

  procedure check_match(got, pattern : std_logic_vector; msg : string := "") is
  begin
    verdict(?? (got ?= pattern), to_string(got) & " does not match " & to_string(pattern), msg);
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;
use work.unit_check.all;

entity tb is
end entity;

architecture test of tb is
  type test_t is (test_arith, test_vectors, test_strings, test_time, test_fail_on_purpose);

  function gray(v : unsigned) return unsigned is
  begin
    return v xor shift_right(v, 1);
  end function;
begin
  runner : process
    variable t0 : time;
    variable slv : std_logic_vector(7 downto 0);
  begin
    for t in test_t loop
      checker.set_prefix(test_t'image(t) & ": ");
      case t is
        when test_arith =>
          check_equal(7 * 6, 42);
          check_equal(-17 / 5, -3, "division truncates");
          check_equal(-17 mod 5, -2, "unary minus binds looser than mod");
          check_equal((-17) mod 5, 3, "mod follows the divisor");
          check_equal(-17 rem 5, -2);
          check_equal(sqrt(2.0), 1.41421356, 1.0e-6, "square root");
          check_equal(got => 10.0 / 4.0, expected => 2.5, msg => "named association");
        when test_vectors =>
          check_equal(gray(to_unsigned(5, 4)), to_unsigned(7, 4), "gray(5)");
          check_equal(gray(x"B4"), unsigned'(x"EE"));
          slv := x"3C";
          check_equal(slv(5 downto 2), "1111");
          check_equal(std_logic_vector(rotate_left(unsigned(slv), 3)), x"E1", "rotate");
          check_match(slv, "0-1111--");
          check_match("10Z1", "1-Z1", "Z matches nothing");
        when test_strings =>
          check_equal(to_string(slv), "00111100");
          check_equal(to_hstring(slv), "3C");
          check_equal(to_ostring(std_logic_vector'("101110")), "56");
          check_equal(integer'image(-0), "0");
          check_true(checker.prefix = "test_strings: ", "prefix read back");
        when test_time =>
          t0 := now;
          wait for 12 ns;
          check_equal(now - t0, 12 ns);
          check_equal(1 us / 4, 250 ns, "time division");
          check_equal(3 ns * 2.5, 7.5 ns, "time times real");
          check_equal((1 ms / 1 us), 1000, "time ratio");
        when test_fail_on_purpose =>
          check_equal(gray(to_unsigned(3, 4)), to_unsigned(3, 4), "this check is meant to fail");
          check_equal(string'("abc"), "abd");
          check_true(false);
      end case;
    end loop;
    report "checks: " & integer'image(checker.total) & ", failures: " & integer'image(checker.failures);
    if checker.failures = 4 then
      report "exactly the expected failures";
    end if;
    wait;
  end process;
end architecture;
