-- A small check/log library of the kind a bench writes for itself: a package of check procedures that
-- count passes and failures in a shared protected counter, log lines with a prefix and the time, and a
-- closing procedure that prints the summary and ends the run through std.env.finish with a status.
package check_pkg is
  type level_t is (debug, info, warning, error);
  procedure set_level(l : level_t);
  procedure log(l : level_t; msg : string);
  procedure check(ok : boolean; msg : string);
  procedure check_equal(got, expected : integer; msg : string);
  procedure check_equal(got, expected : string; msg : string);
  impure function failures return natural;
  procedure end_test;
end package;

package body check_pkg is
  type counters_t is protected
    procedure pass;
    procedure fail;
    impure function passes return natural;
    impure function fails return natural;
    procedure set(l : level_t);
    impure function level return level_t;
  end protected;

  type counters_t is protected body
    variable n_pass, n_fail : natural := 0;
    variable threshold : level_t := info;
    procedure set(l : level_t) is
    begin
      threshold := l;
    end procedure;
    impure function level return level_t is
    begin
      return threshold;
    end function;
    procedure pass is
    begin
      n_pass := n_pass + 1;
    end procedure;
    procedure fail is
    begin
      n_fail := n_fail + 1;
    end procedure;
    impure function passes return natural is
    begin
      return n_pass;
    end function;
    impure function fails return natural is
    begin
      return n_fail;
    end function;
  end protected body;

  shared variable counters : counters_t;

  procedure set_level(l : level_t) is
  begin
    counters.set(l);
  end procedure;

  procedure log(l : level_t; msg : string) is
  begin
    if l >= counters.level then
      report "[" & level_t'image(l) & "] " & msg & " @" & to_string(now, ns);
    end if;
  end procedure;

  procedure check(ok : boolean; msg : string) is
  begin
    if ok then
      counters.pass;
      log(debug, "pass: " & msg);
    else
      counters.fail;
      log(error, "FAIL: " & msg);
    end if;
  end procedure;

  procedure check_equal(got, expected : integer; msg : string) is
  begin
    check(got = expected, msg & " got " & integer'image(got) & " expected " & integer'image(expected));
  end procedure;

  procedure check_equal(got, expected : string; msg : string) is
  begin
    check(got = expected, msg & " got """ & got & """ expected """ & expected & """");
  end procedure;

  impure function failures return natural is
  begin
    return counters.fails;
  end function;

  procedure end_test is
  begin
    log(info, "summary: " & integer'image(counters.passes) & " passed, " & integer'image(counters.fails) &
      " failed");
    if counters.fails = 0 then
      std.env.finish(0);
    else
      std.env.finish(1);
    end if;
  end procedure;
end package body;

use work.check_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  signal count : natural := 0;
  signal clk : bit := '0';
begin
  clk <= not clk after 5 ns;

  dut : process (clk)
  begin
    if clk'event and clk = '1' then
      -- A deliberate fault: the counter skips 6.
      if count = 5 then
        count <= 7;
      else
        count <= count + 1;
      end if;
    end if;
  end process;

  main : process
  begin
    log(info, "start");
    set_level(debug);
    check_equal(count, 0, "reset value");
    set_level(info);
    for i in 1 to 8 loop
      wait until clk = '1';
      wait for 1 ns;
      check_equal(count, i, "count after edge " & integer'image(i));
    end loop;
    check_equal(integer'image(count), "9", "image");
    check(failures = 3, "three failures so far");
    log(debug, "not shown");
    log(warning, "ending with " & integer'image(failures) & " failures");
    end_test;
    report "not reached" severity failure;
  end process;
end architecture;
