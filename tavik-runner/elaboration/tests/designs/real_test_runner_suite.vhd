-- A test runner in the style of the common unit-test frameworks: the bench takes a configuration string
-- generic naming the tests to run, loops `while test_suite loop` with `if run("name") then` branches,
-- keeps its state in a protected type, checks with a watchdog, and ends with std.env.stop and the
-- number of failures as exit status.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

package runner_pkg is
  type runner_t is protected
    procedure setup(cfg : string);
    impure function next_test return boolean;
    impure function current return string;
    impure function selected(name : string) return boolean;
    procedure fail(msg : string);
    impure function failures return natural;
    impure function tests_run return natural;
  end protected;
  shared variable runner : runner_t;

  impure function test_suite return boolean;
  impure function run(name : string) return boolean;
  procedure check_equal(got, expected : integer; msg : string := "");
  procedure test_runner_cleanup;
end package;

package body runner_pkg is
  type runner_t is protected body
    variable names : line := null;
    variable position : natural := 0;
    variable current_name : line := null;
    variable failed, count : natural := 0;

    procedure setup(cfg : string) is
    begin
      names := new string'(cfg & ",");
      position := 1;
    end procedure;

    impure function next_test return boolean is
      variable first : positive;
    begin
      if current_name /= null then
        deallocate(current_name);
      end if;
      if names = null or position > names'length then
        return false;
      end if;
      first := position;
      while names(position) /= ',' loop
        position := position + 1;
      end loop;
      current_name := new string'(names(first to position - 1));
      position := position + 1;
      count := count + 1;
      return true;
    end function;

    impure function current return string is
    begin
      if current_name = null then
        return "";
      end if;
      return current_name.all;
    end function;

    impure function selected(name : string) return boolean is
    begin
      return current_name /= null and current_name.all = name;
    end function;

    procedure fail(msg : string) is
    begin
      failed := failed + 1;
      report current & ": " & msg severity error;
    end procedure;

    impure function failures return natural is
    begin
      return failed;
    end function;

    impure function tests_run return natural is
    begin
      return count;
    end function;
  end protected body;

  impure function test_suite return boolean is
    variable more : boolean;
  begin
    more := runner.next_test;
    if more then
      report "starting test " & runner.current;
    end if;
    return more;
  end function;

  impure function run(name : string) return boolean is
  begin
    return runner.selected(name);
  end function;

  procedure check_equal(got, expected : integer; msg : string := "") is
  begin
    if got /= expected then
      runner.fail("got " & integer'image(got) & ", expected " & integer'image(expected) & " " & msg);
    end if;
  end procedure;

  procedure test_runner_cleanup is
    variable l : line;
  begin
    write(l, string'("tests run: "));
    write(l, runner.tests_run);
    write(l, string'(", failures: "));
    write(l, runner.failures);
    writeline(output, l);
    std.env.stop(runner.failures);
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity counter is
  port (clk, rst, en : in std_logic; q : out unsigned(3 downto 0); wrapped : out std_logic);
end entity;

architecture rtl of counter is
  signal value : unsigned(3 downto 0) := (others => '0');
begin
  q <= value;
  process (clk)
  begin
    if rising_edge(clk) then
      wrapped <= '0';
      if rst = '1' then
        value <= (others => '0');
      elsif en = '1' then
        value <= value + 1;
        if value = 15 then
          wrapped <= '1';
        end if;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.runner_pkg.all;

entity tb is
  generic (runner_cfg : string := "reset,count,wrap,broken");
end entity;

architecture test of tb is
  signal clk, rst, en, wrapped : std_logic := '0';
  signal q : unsigned(3 downto 0);
  signal running : boolean := true;

  procedure cycles(n : natural; signal c : in std_logic) is
  begin
    for i in 1 to n loop
      wait until rising_edge(c);
    end loop;
    wait for 1 ns;
  end procedure;
begin
  clk <= not clk after 5 ns when running;
  dut : entity work.counter port map (clk, rst, en, q, wrapped);

  main : process
  begin
    runner.setup(runner_cfg);
    while test_suite loop
      rst <= '1';
      en <= '0';
      cycles(1, clk);
      rst <= '0';
      if run("reset") then
        check_equal(to_integer(q), 0, "after reset");
      elsif run("count") then
        en <= '1';
        cycles(5, clk);
        check_equal(to_integer(q), 5);
      elsif run("wrap") then
        en <= '1';
        cycles(16, clk);
        check_equal(to_integer(q), 0, "wrapped value");
        check_equal(to_integer(unsigned'("" & wrapped)), 1, "wrap flag");
      elsif run("broken") then
        en <= '1';
        cycles(3, clk);
        check_equal(to_integer(q), 4, "deliberately wrong");
      end if;
    end loop;
    running <= false;
    test_runner_cleanup;
    wait;
  end process;

  watchdog : process
  begin
    wait for 10 us;
    report "watchdog expired" severity failure;
    wait;
  end process;
end architecture;
