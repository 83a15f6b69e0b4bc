-- A test runner in the style of unit-test frameworks: the run's generic lists the enabled test cases
-- ("enabled: a,b"), a protected runner walks them with a while loop of run("name") branches, each test
-- case resets the design, checks fail through a counting check procedure, and the cleanup ends with
-- std.env.stop and the number of failed test cases.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package runner_pkg is
  type runner_t is protected
    procedure setup(cfg : string);
    impure function test_suite return boolean;
    impure function run(name : string) return boolean;
    procedure fail(msg : string);
    impure function failed_cases return natural;
    impure function current return string;
  end protected;
end package;

package body runner_pkg is
  type runner_t is protected body
    type line_ptr is access string;
    variable cfg_v : line_ptr := new string'("");
    variable pos : natural := 1;
    variable name_v : line_ptr := new string'("");
    variable case_failed : boolean := false;
    variable failures : natural := 0;
    variable started : boolean := false;

    procedure setup(cfg : string) is
      variable start : positive := 1;
    begin
      for i in cfg'range loop
        if cfg(i) = ':' then
          start := i - cfg'low + 2;
        end if;
      end loop;
      deallocate(cfg_v);
      cfg_v := new string(1 to cfg'length);
      cfg_v.all := cfg;
      pos := start;
    end procedure;

    procedure finish_case is
    begin
      if started then
        if case_failed then
          failures := failures + 1;
          report "test case " & name_v.all & " failed";
        else
          report "test case " & name_v.all & " passed";
        end if;
      end if;
    end procedure;

    -- takes the next name of the list; false when the list is done
    impure function test_suite return boolean is
      variable first : natural;
    begin
      finish_case;
      while pos <= cfg_v'high and (cfg_v(pos) = ' ' or cfg_v(pos) = ',') loop
        pos := pos + 1;
      end loop;
      if pos > cfg_v'high then
        return false;
      end if;
      first := pos;
      while pos <= cfg_v'high and cfg_v(pos) /= ',' loop
        pos := pos + 1;
      end loop;
      deallocate(name_v);
      name_v := new string'(cfg_v(first to pos - 1));
      case_failed := false;
      started := true;
      return true;
    end function;

    impure function run(name : string) return boolean is
    begin
      return name = name_v.all;
    end function;

    procedure fail(msg : string) is
    begin
      case_failed := true;
      report name_v.all & ": " & msg severity error;
    end procedure;

    impure function failed_cases return natural is
    begin
      return failures;
    end function;

    impure function current return string is
    begin
      return name_v.all;
    end function;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.runner_pkg.all;

entity tb is
  generic (runner_cfg : string := "enabled: count_up");
end entity;

architecture sim of tb is
  shared variable runner : runner_t;
  signal clk, rst, en, load : std_logic := '0';
  signal din, q : unsigned(3 downto 0) := (others => '0');
  signal wrapped : std_logic := '0';
  signal running : boolean := true;
begin
  clk <= not clk after 5 ns when running;

  dut : process (clk)
  begin
    if rising_edge(clk) then
      wrapped <= '0';
      if rst = '1' then
        q <= (others => '0');
      elsif load = '1' then
        q <= din;
      elsif en = '1' then
        q <= q + 1;
        if q = 15 then
          wrapped <= '1';
        end if;
      end if;
    end if;
  end process;

  main : process
    procedure check_equal(got : unsigned; expected : natural; what : string) is
    begin
      if got /= expected then
        runner.fail(what & ": got " & integer'image(to_integer(got)) & ", expected " & integer'image(expected));
      end if;
    end procedure;

    procedure cycles(n : positive) is
    begin
      for i in 1 to n loop
        wait until rising_edge(clk);
      end loop;
      wait for 1 ns;
    end procedure;
  begin
    runner.setup(runner_cfg);
    while runner.test_suite loop
      report "running " & runner.current & " at " & time'image(now);
      rst <= '1';
      en <= '0';
      load <= '0';
      cycles(1);
      rst <= '0';
      if runner.run("count_up") then
        en <= '1';
        cycles(5);
        check_equal(q, 5, "after five cycles");
      elsif runner.run("load") then
        din <= x"9";
        load <= '1';
        cycles(1);
        load <= '0';
        check_equal(q, 9, "loaded");
        en <= '1';
        cycles(2);
        check_equal(q, 11, "counted on");
      elsif runner.run("wrap") then
        din <= x"E";
        load <= '1';
        cycles(1);
        load <= '0';
        en <= '1';
        cycles(2);
        check_equal(q, 0, "wrapped");
        if wrapped /= '1' then
          runner.fail("no wrap flag");
        end if;
      elsif runner.run("hold") then
        en <= '1';
        cycles(3);
        en <= '0';
        cycles(4);
        check_equal(q, 4, "held");
      else
        runner.fail("no such test case");
      end if;
    end loop;
    running <= false;
    report integer'image(runner.failed_cases) & " test cases failed";
    std.env.stop(runner.failed_cases);
    wait;
  end process;
end architecture;
