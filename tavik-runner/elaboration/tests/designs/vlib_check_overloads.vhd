-- Check procedures overloaded per type with named and defaulted parameters, a user "=" and a user
-- WRITE for a record, messages built in lines, and a watchdog that ends the run with a status.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

package checks_pkg is
  type pixel_t is record
    r, g, b : natural range 0 to 255;
  end record;
  function "=" (a, b : pixel_t) return boolean;
  procedure write(l : inout line; p : pixel_t; prefix : string := "rgb");
  function to_string(p : pixel_t) return string;

  type checker_t is protected
    procedure check_equal(got, expected : integer; msg : string := ""; tolerance : natural := 0);
    procedure check_equal(got, expected : unsigned; msg : string := "");
    procedure check_equal(got, expected : std_ulogic; msg : string := "");
    procedure check_equal(got, expected : pixel_t; msg : string := "");
    procedure check_equal(got, expected : time; msg : string := ""; tolerance : time := 0 fs);
    procedure check_true(cond : boolean; msg : string := "");
    impure function passed return natural;
    impure function failed return natural;
  end protected;
end package;

package body checks_pkg is
  function "=" (a, b : pixel_t) return boolean is
  begin
    -- equal when every channel is within one step
    return abs (a.r - b.r) <= 1 and abs (a.g - b.g) <= 1 and abs (a.b - b.b) <= 1;
  end function;

  procedure write(l : inout line; p : pixel_t; prefix : string := "rgb") is
  begin
    write(l, prefix & "(");
    write(l, p.r);
    write(l, ',');
    write(l, p.g);
    write(l, ',');
    write(l, p.b);
    write(l, ')');
  end procedure;

  function to_string(p : pixel_t) return string is
    variable l : line;
  begin
    write(l, p);
    return l.all;
  end function;

  type checker_t is protected body
    variable n_pass, n_fail : natural := 0;

    procedure result(ok : boolean; variable l : inout line) is
    begin
      if ok then
        n_pass := n_pass + 1;
        deallocate(l);
      else
        n_fail := n_fail + 1;
        report l.all severity error;
        deallocate(l);
      end if;
    end procedure;

    procedure start(variable l : inout line; kind, msg : string) is
    begin
      write(l, kind & " check");
      if msg'length > 0 then
        write(l, " [" & msg & "]");
      end if;
      write(l, string'(": "));
    end procedure;

    procedure check_equal(got, expected : integer; msg : string := ""; tolerance : natural := 0) is
      variable l : line;
    begin
      start(l, "integer", msg);
      write(l, got);
      write(l, string'(" vs "));
      write(l, expected);
      if tolerance > 0 then
        write(l, string'(" +/- "));
        write(l, tolerance);
      end if;
      result(abs (got - expected) <= tolerance, l);
    end procedure;

    procedure check_equal(got, expected : unsigned; msg : string := "") is
      variable l : line;
    begin
      start(l, "unsigned", msg);
      hwrite(l, std_logic_vector(got));
      write(l, string'(" vs "));
      hwrite(l, std_logic_vector(expected));
      result(got = expected, l);
    end procedure;

    procedure check_equal(got, expected : std_ulogic; msg : string := "") is
      variable l : line;
    begin
      start(l, "std_ulogic", msg);
      write(l, got);
      write(l, string'(" vs "));
      write(l, expected);
      result(got = expected, l);
    end procedure;

    procedure check_equal(got, expected : pixel_t; msg : string := "") is
      variable l : line;
    begin
      start(l, "pixel", msg);
      write(l, got);
      write(l, string'(" vs "));
      write(l, expected, prefix => "RGB");
      result(got = expected, l);
    end procedure;

    procedure check_equal(got, expected : time; msg : string := ""; tolerance : time := 0 fs) is
      variable l : line;
    begin
      start(l, "time", msg);
      write(l, got, unit => ns);
      write(l, string'(" vs "));
      write(l, expected, right, 8, ns);
      result(abs (got - expected) <= tolerance, l);
    end procedure;

    procedure check_true(cond : boolean; msg : string := "") is
      variable l : line;
    begin
      start(l, "boolean", msg);
      write(l, cond);
      result(cond, l);
    end procedure;

    impure function passed return natural is
    begin
      return n_pass;
    end function;

    impure function failed return natural is
    begin
      return n_fail;
    end function;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.checks_pkg.all;

entity tb is
  generic (watchdog : time := 50 ns);
end entity;

architecture sim of tb is
  shared variable chk : checker_t;
  signal done : boolean := false;
  signal flag : std_logic := '0';
begin
  flag <= '1' after 7 ns, 'X' after 9 ns;

  main : process
    variable t0 : time;
  begin
    chk.check_equal(3, 3);
    chk.check_equal(got => 10, expected => 12, tolerance => 2, msg => "within tolerance");
    chk.check_equal(10, 13, "out of tolerance", 2);
    chk.check_equal(unsigned'(x"3C"), to_unsigned(60, 8), msg => "unsigned");
    chk.check_equal(to_unsigned(5, 4), x"6");
    chk.check_equal(pixel_t'(10, 20, 30), (11, 19, 30), "near pixel");
    chk.check_equal(pixel_t'(r => 0, g => 0, b => 0), pixel_t'(0, 2, 0));
    report "pixel image " & to_string(pixel_t'(1, 2, 3));
    t0 := now;
    wait until flag = '1';
    chk.check_equal(now - t0, 7 ns, "rise time");
    chk.check_equal(flag, '1');
    wait on flag;
    chk.check_equal(flag, '0', "after glitch");
    chk.check_equal(now, 8 ns, tolerance => 1 ns);
    chk.check_true(flag /= 'U', "not uninitialised");
    report "passed " & integer'image(chk.passed) & " failed " & integer'image(chk.failed);
    done <= true;
    wait;
  end process;

  watchdog_p : process
  begin
    wait until done for watchdog;
    if not done then
      report "watchdog expired" severity failure;
    end if;
    std.env.finish(chk.failed);
    wait;
  end process;
end architecture;
