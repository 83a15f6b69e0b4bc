library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

package alert_pkg is
  type level_t is (DEBUG, INFO, WARNING, ERROR, FAILURE);
  type level_counts_t is array (level_t) of natural;
  type level_flags_t is array (level_t) of boolean;

  function justify(s : string; width : natural; left_side : boolean := false; fill : character := ' ')
    return string;
  function level_name(l : level_t) return string;

  type alert_log_t is protected
    procedure set_enable(l : level_t; enable : boolean := true);
    procedure set_prefix(p : string);
    procedure log(msg : string; l : level_t := INFO);
    impure function count(l : level_t) return natural;
    impure function counts return level_counts_t;
    impure function enabled(l : level_t) return boolean;
    impure function total_errors return natural;
    procedure summary(name : string; expected_warnings : natural := 0);
  end protected;
end package;

package body alert_pkg is
  function justify(s : string; width : natural; left_side : boolean := false; fill : character := ' ')
    return string is
    variable pad : string(1 to width) := (others => fill);
  begin
    if s'length >= width then
      return s;
    end if;
    if left_side then
      pad(1 to s'length) := s;
    else
      pad(width - s'length + 1 to width) := s;
    end if;
    return pad;
  end function;

  function level_name(l : level_t) return string is
    constant img : string := level_t'image(l);
  begin
    return justify(img, 7, left_side => true);
  end function;

  type alert_log_t is protected body
    variable cnt : level_counts_t := (others => 0);
    variable en : level_flags_t := (DEBUG => false, others => true);
    variable prefix : line := new string'("");

    procedure set_enable(l : level_t; enable : boolean := true) is
    begin
      en(l) := enable;
    end procedure;

    procedure set_prefix(p : string) is
    begin
      deallocate(prefix);
      prefix := new string'(p);
    end procedure;

    procedure log(msg : string; l : level_t := INFO) is
      variable ln : line;
    begin
      cnt(l) := cnt(l) + 1;
      if not en(l) then
        return;
      end if;
      write(ln, justify(time'image(now), 12));
      write(ln, string'(" | "));
      write(ln, level_name(l));
      write(ln, string'(" | "));
      if prefix'length > 0 then
        write(ln, prefix.all & ": ");
      end if;
      write(ln, msg);
      writeline(output, ln);
    end procedure;

    impure function count(l : level_t) return natural is
    begin
      return cnt(l);
    end function;

    impure function counts return level_counts_t is
    begin
      return cnt;
    end function;

    impure function enabled(l : level_t) return boolean is
    begin
      return en(l);
    end function;

    impure function total_errors return natural is
    begin
      return cnt(ERROR) + cnt(FAILURE);
    end function;

    procedure summary(name : string; expected_warnings : natural := 0) is
      variable ln : line;
      variable status : integer;
    begin
      write(ln, string'("==== summary of ") & name & " ====");
      writeline(output, ln);
      for l in level_t loop
        write(ln, level_name(l), left, 8);
        write(ln, cnt(l), right, 5);
        if not en(l) then
          write(ln, string'(" (disabled)"));
        end if;
        writeline(output, ln);
      end loop;
      if cnt(FAILURE) > 0 then
        status := 3;
      elsif cnt(ERROR) > 0 then
        status := 2;
      elsif cnt(WARNING) /= expected_warnings then
        status := 1;
      else
        status := 0;
      end if;
      write(ln, string'("status ") & integer'image(status));
      writeline(output, ln);
      std.env.stop(status);
    end procedure;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.alert_pkg.all;

package check_pkg is
  shared variable alerts : alert_log_t;

  procedure check_equal(got, exp : integer; msg : string := ""; level : level_t := ERROR);
  procedure check_equal(got, exp : std_logic_vector; msg : string := ""; level : level_t := ERROR);
  procedure check_equal(got, exp : unsigned; msg : string := ""; level : level_t := ERROR);
  procedure check_equal(got, exp : signed; msg : string := ""; level : level_t := ERROR);
  procedure check_equal(got, exp : boolean; msg : string := ""; level : level_t := ERROR);
  procedure check_equal(got, exp : string; msg : string := ""; level : level_t := ERROR);
  procedure check_equal(got, exp : real; tolerance : real := 0.0; msg : string := "";
                        level : level_t := ERROR);
  procedure check_equal(got, exp : time; msg : string := ""; level : level_t := ERROR);
  procedure check_equal(got : unsigned; exp : natural; msg : string := ""; level : level_t := ERROR);
end package;

package body check_pkg is
  procedure report_check(ok : boolean; what, got_s, exp_s, msg : string; level : level_t) is
    function tail return string is
    begin
      if msg = "" then
        return "";
      end if;
      return " - " & msg;
    end function;
  begin
    if ok then
      alerts.log("pass " & what & " " & got_s & tail, DEBUG);
    else
      alerts.log("fail " & what & " got " & got_s & " expected " & exp_s & tail, level);
    end if;
  end procedure;

  procedure check_equal(got, exp : integer; msg : string := ""; level : level_t := ERROR) is
  begin
    report_check(got = exp, "integer", integer'image(got), integer'image(exp), msg, level);
  end procedure;

  procedure check_equal(got, exp : std_logic_vector; msg : string := ""; level : level_t := ERROR) is
  begin
    report_check(std_match(got, exp), "slv", to_string(got) & " (x" & to_hstring(got) & ")",
                 to_string(exp) & " (x" & to_hstring(exp) & ")", msg, level);
  end procedure;

  procedure check_equal(got, exp : unsigned; msg : string := ""; level : level_t := ERROR) is
  begin
    report_check(got = exp, "unsigned", to_hstring(got), to_hstring(exp), msg, level);
  end procedure;

  procedure check_equal(got, exp : signed; msg : string := ""; level : level_t := ERROR) is
  begin
    report_check(got = exp, "signed", integer'image(to_integer(got)), integer'image(to_integer(exp)),
                 msg, level);
  end procedure;

  procedure check_equal(got, exp : boolean; msg : string := ""; level : level_t := ERROR) is
  begin
    report_check(got = exp, "boolean", boolean'image(got), boolean'image(exp), msg, level);
  end procedure;

  procedure check_equal(got, exp : string; msg : string := ""; level : level_t := ERROR) is
  begin
    report_check(got = exp, "string", '"' & got & '"', '"' & exp & '"', msg, level);
  end procedure;

  procedure check_equal(got, exp : real; tolerance : real := 0.0; msg : string := "";
                        level : level_t := ERROR) is
  begin
    report_check(abs (got - exp) <= tolerance, "real", to_string(got, 4), to_string(exp, 4), msg, level);
  end procedure;

  procedure check_equal(got, exp : time; msg : string := ""; level : level_t := ERROR) is
  begin
    report_check(got = exp, "time", to_string(got, ns), to_string(exp, ns), msg, level);
  end procedure;

  procedure check_equal(got : unsigned; exp : natural; msg : string := ""; level : level_t := ERROR) is
  begin
    check_equal(got, to_unsigned(exp, got'length), msg, level);
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.alert_pkg.all;
use work.check_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  signal counter : unsigned(7 downto 0) := x"F0";
  signal clk : std_logic := '0';
begin
  clk <= not clk after 5 ns when now < 100 ns;

  process (clk)
  begin
    if rising_edge(clk) then
      counter <= counter + 3;
    end if;
  end process;

  process
    variable t0 : time;
    variable v : std_logic_vector(11 downto 0);
  begin
    alerts.set_prefix("tb");
    alerts.log("start");
    alerts.log("hidden debug", DEBUG);
    check_equal(alerts.count(DEBUG), 1, "debug counted while disabled");
    alerts.set_enable(DEBUG);
    t0 := now;
    wait until rising_edge(clk);
    wait for 1 ns;
    check_equal(counter, x"F3", "first edge");
    check_equal(counter, 243);
    check_equal(now - t0, 6 ns, msg => "edge time");
    alerts.set_enable(DEBUG, false);
    for i in 1 to 6 loop
      wait until rising_edge(clk);
    end loop;
    wait for 1 ns;
    check_equal(counter, 10, msg => "wrapped", level => WARNING);
    check_equal(got => counter, exp => to_unsigned(9, 8), level => WARNING, msg => "wrapped again");
    v := "10-1" & x"A5";
    alerts.set_enable(DEBUG);
    check_equal(v, "1011" & x"A5", "don't care matches");
    check_equal(v, x"0A5", "don't care mismatch", WARNING);
    check_equal(signed'(x"F6"), to_signed(-10, 8), "negative");
    check_equal(signed'(x"F6"), to_signed(-11, 8), level => ERROR);
    check_equal(alerts.enabled(WARNING), true);
    check_equal(justify("ab", 5), "   ab", "right justify");
    check_equal(justify("ab", 5, true, '.'), "ab...", "left justify");
    check_equal(justify("abcdef", 3), "abcdef");
    check_equal(3.14159, 3.1416, tolerance => 1.0e-4, msg => "pi");
    check_equal(3.14159, 3.15, 0.001, "pi coarse", WARNING);
    check_equal(exp => 2.5, got => 2.5);
    alerts.set_prefix("");
    alerts.log("no prefix", WARNING);
    wait for 200 ns;
    alerts.log("after clock stopped at " & time'image(now), INFO);
    alerts.summary("vl bench", expected_warnings => 3);
    wait;
  end process;
end architecture;
