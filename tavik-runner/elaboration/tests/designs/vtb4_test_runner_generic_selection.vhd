-- A VUnit-style test runner written by hand: the bench's generics (a test list as a string, a seed,
-- a timeout and a verbosity flag, set from the run options) select which test cases of a
-- case-per-test process run; each case logs its start and end, a global timeout process stops a
-- hanging case, and the run ends through std.env.stop with the number of failed cases as status.
library ieee;
use ieee.std_logic_1164.all;
use ieee.math_real.all;

entity tb is
  generic (
    tests : string := "reset,count";
    seed : positive := 1;
    timeout : time := 1 ms;
    verbose : boolean := false);
end entity;

architecture bench of tb is
  signal clk : std_logic := '0';
  signal count : natural := 0;
  signal clear : std_logic := '0';

  -- True when name appears in the comma-separated list.
  function selected(list, name : string) return boolean is
    variable start : positive := list'left;
    variable stop : natural;
  begin
    for i in list'range loop
      if list(i) = ',' or i = list'right then
        stop := i - 1 when list(i) = ',' else i;
        if list(start to stop) = name then
          return true;
        end if;
        start := i + 1;
      end if;
    end loop;
    return false;
  end function;
begin
  clk <= not clk after 5 ns;

  counter : process (clk)
  begin
    if rising_edge(clk) then
      count <= 0 when clear = '1' else count + 1;
    end if;
  end process;

  watchdog : process
  begin
    wait for timeout;
    report "test runner timed out after " & time'image(timeout) severity failure;
  end process;

  runner : process
    type names_t is array (natural range <>) of string(1 to 6);
    constant names : names_t := ("reset ", "count ", "random", "hang  ");
    variable failed, ran : natural := 0;
    variable s1 : positive := seed;
    variable s2 : positive := 99;
    variable r : real;
    variable ok : boolean;
    variable verdict : string(1 to 6);
    impure function trimmed(n : string) return string is
    begin
      for i in n'range loop
        if n(i) = ' ' then
          return n(n'left to i - 1);
        end if;
      end loop;
      return n;
    end function;
  begin
    report "tests """ & tests & """ seed " & integer'image(seed) & " verbose " & boolean'image(verbose);
    for t in names'range loop
      next when not selected(tests, trimmed(names(t)));
      ran := ran + 1;
      if verbose then
        report "start " & trimmed(names(t)) & " at " & time'image(now);
      end if;
      ok := true;
      case t is
        when 0 =>
          clear <= '1';
          wait until rising_edge(clk);
          wait for 1 ns;
          ok := count = 0;
          clear <= '0';
        when 1 =>
          wait until rising_edge(clk);
          wait for 1 ns;
          ok := count = 1;
        when 2 =>
          for i in 1 to 3 loop
            uniform(s1, s2, r);
            wait for integer(r * 50.0) * 1 ns;
          end loop;
          ok := count mod 2 = 0;
        when others =>
          wait until count = 1_000_000;
      end case;
      if not ok then
        failed := failed + 1;
      end if;
      verdict := ": pass" when ok else ": FAIL";
      report "test " & trimmed(names(t)) & verdict & " at " & time'image(now) &
        " count " & integer'image(count) severity note;
    end loop;
    report integer'image(ran) & " tests ran, " & integer'image(failed) & " failed";
    std.env.stop(failed);
  end process;
end architecture;
