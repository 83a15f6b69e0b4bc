-- Checks of many types that count into the alert log, a test case runner and signal waits.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;
library vlib;
use vlib.alertlog_pkg.all;
use vlib.strutil_pkg.all;

package checks_pkg is
  type radix_t is (BIN, DEC, HEXA);
  type prefix_t is (INCL_RADIX, NO_PREFIX);

  function to_string(v : std_logic_vector; radix : radix_t; prefix : prefix_t := INCL_RADIX) return string;
  function to_string(v : unsigned; radix : radix_t; prefix : prefix_t := INCL_RADIX) return string;

  procedure check_equal(got, exp : integer; msg : string := ""; id : id_t := ROOT_ID);
  procedure check_equal(got, exp : std_logic_vector; msg : string := ""; id : id_t := ROOT_ID);
  procedure check_equal(got, exp : unsigned; msg : string := ""; id : id_t := ROOT_ID);
  procedure check_equal(got, exp : std_logic; msg : string := ""; id : id_t := ROOT_ID);
  procedure check_equal(got, exp : boolean; msg : string := ""; id : id_t := ROOT_ID);
  procedure check_equal(got, exp : time; msg : string := ""; id : id_t := ROOT_ID);
  procedure check_equal(got, exp : string; msg : string := ""; id : id_t := ROOT_ID);
  procedure check_equal(got, exp : real; tol : real := 0.0; msg : string := ""; id : id_t := ROOT_ID);
  procedure check_equal(got : unsigned; exp : natural; msg : string := ""; id : id_t := ROOT_ID);

  procedure await_value(signal s : in std_logic_vector; exp : std_logic_vector; min_t, max_t : time;
                        msg : string; id : id_t := ROOT_ID);
  procedure await_stable(signal s : in std_logic; stable_for, max_t : time; msg : string;
                         id : id_t := ROOT_ID);

  type runner_t is protected
    procedure setup(cfg : string);
    impure function next_case return boolean;
    impure function run(name : string) return boolean;
    impure function current return string;
    procedure cleanup;
  end protected;
end package;

package body checks_pkg is
  function to_string(v : std_logic_vector; radix : radix_t; prefix : prefix_t := INCL_RADIX) return string is
    constant norm : std_logic_vector(v'length - 1 downto 0) := v;
  begin
    case radix is
      when BIN =>
        if prefix = INCL_RADIX then
          return "b""" & bin(norm) & """";
        end if;
        return bin(norm);
      when HEXA =>
        if prefix = INCL_RADIX then
          return "x""" & hex(norm) & """";
        end if;
        return hex(norm);
      when DEC =>
        if is_x(norm) then
          return "X";
        end if;
        return to_string(to_integer(unsigned(norm)));
    end case;
  end function;

  function to_string(v : unsigned; radix : radix_t; prefix : prefix_t := INCL_RADIX) return string is
  begin
    return to_string(std_logic_vector(v), radix, prefix);
  end function;

  procedure result(ok : boolean; what, msg : string; id : id_t) is
  begin
    if ok then
      log(id, "passed: " & what, DEBUG);
    elsif msg = "" then
      alert(id, "check_equal failed: " & what);
    else
      alert(id, msg & ": " & what);
    end if;
  end procedure;

  procedure check_equal(got, exp : integer; msg : string := ""; id : id_t := ROOT_ID) is
  begin
    result(got = exp, "got " & integer'image(got) & ", expected " & integer'image(exp), msg, id);
  end procedure;

  procedure check_equal(got, exp : std_logic_vector; msg : string := ""; id : id_t := ROOT_ID) is
  begin
    result(got = exp, "got " & to_string(got, HEXA) & ", expected " & to_string(exp, HEXA), msg, id);
  end procedure;

  procedure check_equal(got, exp : unsigned; msg : string := ""; id : id_t := ROOT_ID) is
  begin
    result(got = exp, "got " & to_string(got, DEC) & ", expected " & to_string(exp, DEC), msg, id);
  end procedure;

  procedure check_equal(got, exp : std_logic; msg : string := ""; id : id_t := ROOT_ID) is
  begin
    result(got = exp, "got " & std_logic'image(got) & ", expected " & std_logic'image(exp), msg, id);
  end procedure;

  procedure check_equal(got, exp : boolean; msg : string := ""; id : id_t := ROOT_ID) is
  begin
    result(got = exp, "got " & to_string(got) & ", expected " & to_string(exp), msg, id);
  end procedure;

  procedure check_equal(got, exp : time; msg : string := ""; id : id_t := ROOT_ID) is
  begin
    result(got = exp, "got " & to_string(got, ns) & ", expected " & to_string(exp, ns), msg, id);
  end procedure;

  procedure check_equal(got, exp : string; msg : string := ""; id : id_t := ROOT_ID) is
  begin
    result(got = exp, "got """ & got & """, expected """ & exp & """", msg, id);
  end procedure;

  procedure check_equal(got, exp : real; tol : real := 0.0; msg : string := ""; id : id_t := ROOT_ID) is
  begin
    result(abs (got - exp) <= tol, "got " & to_string(got, "%.4f") & ", expected " & to_string(exp, "%.4f"),
           msg, id);
  end procedure;

  procedure check_equal(got : unsigned; exp : natural; msg : string := ""; id : id_t := ROOT_ID) is
  begin
    result(got = exp, "got " & to_string(got, DEC) & ", expected " & integer'image(exp), msg, id);
  end procedure;

  procedure await_value(signal s : in std_logic_vector; exp : std_logic_vector; min_t, max_t : time;
                        msg : string; id : id_t := ROOT_ID) is
    constant start : time := now;
  begin
    if s /= exp then
      wait until s = exp for max_t;
    end if;
    if s /= exp then
      alert(id, msg & ": " & to_string(exp, HEXA) & " not seen within " & to_string(max_t, ns)
            & ", still " & to_string(s, HEXA));
    elsif now - start < min_t then
      alert(id, msg & ": " & to_string(exp, HEXA) & " too early, after " & to_string(now - start, ns));
    else
      log(id, msg & ": " & to_string(exp, BIN, NO_PREFIX) & " after " & to_string(now - start, ns));
    end if;
  end procedure;

  procedure await_stable(signal s : in std_logic; stable_for, max_t : time; msg : string;
                         id : id_t := ROOT_ID) is
    constant deadline : time := now + max_t;
  begin
    while now < deadline loop
      if s'last_event >= stable_for then
        log(id, msg & ": stable at " & std_logic'image(s) & " for " & to_string(s'last_event, ns));
        return;
      end if;
      wait on s for minimum(stable_for - s'last_event, deadline - now);
    end loop;
    alert(id, msg & ": not stable for " & to_string(stable_for, ns) & " within " & to_string(max_t, ns),
          WARNING);
  end procedure;

  type runner_t is protected body
    type str_ptr is access string;
    variable cfg_p : str_ptr;
    variable cur : line;
    variable pos : natural := 0;
    variable in_case : boolean := false;

    procedure setup(cfg : string) is
    begin
      cfg_p := new string'(cfg);
      pos := cfg_p'left;
    end procedure;

    -- the configuration lists test case names separated by commas; "all" runs each run() once
    impure function next_case return boolean is
      variable stop : natural;
    begin
      if cur /= null then
        deallocate(cur);
      end if;
      if pos > cfg_p'right then
        return false;
      end if;
      stop := pos;
      while stop <= cfg_p'right and cfg_p(stop) /= ',' loop
        stop := stop + 1;
      end loop;
      cur := new string'(cfg_p(pos to stop - 1));
      pos := stop + 1;
      return true;
    end function;

    impure function run(name : string) return boolean is
    begin
      return cur /= null and cur.all = name;
    end function;

    impure function current return string is
    begin
      if cur = null then
        return "";
      end if;
      return cur.all;
    end function;

    procedure cleanup is
    begin
      deallocate(cfg_p);
      if cur /= null then
        deallocate(cur);
      end if;
    end procedure;
  end protected body;
end package body;
