-- Test-case sequencer: test names registered in a linked list, selected by a pattern, each run
-- as a procedure with an out result record; the summary ends the run with std.env.finish(status).
use std.textio.all;

package runner_pkg is
  type result_t is record
    passed : boolean;
    checks : natural;
    note : string(1 to 12);
  end record;
  constant PASS_RESULT : result_t;

  type registry_t is protected
    procedure add(name : string; active : boolean := true);
    impure function count return natural;
    impure function name_of(i : positive) return string;
    impure function enabled(i : positive) return boolean;
    procedure record_result(i : positive; r : result_t);
    impure function failures return natural;
    procedure summary;
  end protected;

  function matches(name, pattern : string) return boolean;
  function pad(s : string; n : positive) return string;
end package;

package body runner_pkg is
  constant PASS_RESULT : result_t := (passed => true, checks => 0, note => (others => ' '));

  function pad(s : string; n : positive) return string is
    variable r : string(1 to n) := (others => ' ');
  begin
    if s'length >= n then
      return s(s'left to s'left + n - 1);
    end if;
    r(1 to s'length) := s;
    return r;
  end function;

  -- '*' at the end of the pattern matches any tail
  function matches(name, pattern : string) return boolean is
  begin
    if pattern'length > 0 and pattern(pattern'right) = '*' then
      return name'length >= pattern'length - 1 and
        name(name'left to name'left + pattern'length - 2) = pattern(pattern'left to pattern'right - 1);
    end if;
    return name = pattern;
  end function;

  type test_t;
  type test_ptr is access test_t;
  type test_t is record
    name : line;
    enabled : boolean;
    result : result_t;
    ran : boolean;
    next_test : test_ptr;
  end record;

  type registry_t is protected body
    variable first, last : test_ptr := null;
    variable n : natural := 0;

    procedure add(name : string; active : boolean := true) is
      variable t : test_ptr := new test_t;
    begin
      t.name := new string'(name);
      t.enabled := active;
      t.ran := false;
      t.result := PASS_RESULT;
      if last = null then
        first := t;
      else
        last.next_test := t;
      end if;
      last := t;
      n := n + 1;
    end procedure;

    impure function nth(i : positive) return test_ptr is
      variable t : test_ptr := first;
    begin
      for k in 2 to i loop
        t := t.next_test;
      end loop;
      return t;
    end function;

    impure function count return natural is
    begin
      return n;
    end function;

    impure function name_of(i : positive) return string is
    begin
      return nth(i).name.all;
    end function;

    impure function enabled(i : positive) return boolean is
    begin
      return nth(i).enabled;
    end function;

    procedure record_result(i : positive; r : result_t) is
      variable t : test_ptr := nth(i);
    begin
      t.result := r;
      t.ran := true;
    end procedure;

    impure function failures return natural is
      variable t : test_ptr := first;
      variable f : natural := 0;
    begin
      while t /= null loop
        if t.ran and not t.result.passed then
          f := f + 1;
        end if;
        t := t.next_test;
      end loop;
      return f;
    end function;

    procedure summary is
      variable t : test_ptr := first;
      variable l : line;
    begin
      while t /= null loop
        write(l, pad(t.name.all, 15));
        if not t.ran then
          write(l, string'("skipped"));
        elsif t.result.passed then
          write(l, "pass  checks=" & integer'image(t.result.checks));
        else
          write(l, "FAIL  checks=" & integer'image(t.result.checks) & " " & t.result.note);
        end if;
        writeline(output, l);
        t := t.next_test;
      end loop;
    end procedure;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;
use work.runner_pkg.all;

entity tb is
end entity;

architecture test of tb is
  shared variable reg : registry_t;
  signal a, b : unsigned(7 downto 0) := (others => '0');
  signal sum : unsigned(8 downto 0);
begin
  sum <= ('0' & a) + b after 2 ns;

  main : process
    variable r : result_t;

    procedure check(cond : boolean; note : string; res : inout result_t) is
    begin
      res.checks := res.checks + 1;
      if not cond and res.passed then
        res.passed := false;
        res.note := pad(note, 12);
      end if;
    end procedure;

    procedure test_add_small(res : out result_t) is
      variable tmp : result_t := PASS_RESULT;
    begin
      for i in 0 to 4 loop
        a <= to_unsigned(i, 8);
        b <= to_unsigned(3 * i, 8);
        wait for 5 ns;
        check(sum = 4 * i, "small sum", tmp);
      end loop;
      res := tmp;
    end procedure;

    procedure test_add_carry(res : out result_t) is
    begin
      res := PASS_RESULT;
      a <= x"FF";
      b <= x"01";
      wait for 5 ns;
      check(sum = 256, "carry", res);
      check(sum(8) = '1', "carry bit", res);
    end procedure;

    procedure test_wrong_expect(res : out result_t) is
    begin
      res := PASS_RESULT;
      a <= x"10";
      b <= x"10";
      wait for 1 ns;
      check(sum = 32, "too early", res);
      wait for 4 ns;
      check(sum = 32, "settled", res);
    end procedure;

    variable filter : string(1 to 8) := "test_ad*";
  begin
    reg.add("test_add_small");
    reg.add("test_add_carry");
    reg.add("test_wrong");
    reg.add("test_disabled", active => false);
    reg.add("other_suite");
    for i in 1 to reg.count loop
      if reg.enabled(i) and (matches(reg.name_of(i), filter) or matches(reg.name_of(i), "test_wrong")) then
        report "running " & reg.name_of(i);
        if reg.name_of(i) = "test_add_small" then
          test_add_small(r);
        elsif reg.name_of(i) = "test_add_carry" then
          test_add_carry(r);
        else
          test_wrong_expect(r);
        end if;
        reg.record_result(i, r);
      end if;
    end loop;
    reg.summary;
    report "failures: " & integer'image(reg.failures) & " at " & time'image(now);
    std.env.finish(reg.failures);
    report "after finish" severity failure;
    wait;
  end process;
end architecture;
