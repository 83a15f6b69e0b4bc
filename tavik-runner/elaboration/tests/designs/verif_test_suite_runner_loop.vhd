library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

package runner_pkg is
  type runner_t is protected
    procedure add_test(name : string);
    impure function next_test return boolean;
    impure function run(name : string) return boolean;
    procedure fail(msg : string);
    impure function summary return string;
    impure function failures return natural;
  end protected;
end package;

package body runner_pkg is
  type runner_t is protected body
    type name_list is array (0 to 15) of line;
    variable names : name_list;
    variable failed : boolean_vector(0 to 15) := (others => false);
    variable n_tests : natural := 0;
    variable current : integer := -1;

    function verdict(f : boolean) return string is
    begin
      if f then
        return "FAIL";
      end if;
      return "pass";
    end function;

    procedure add_test(name : string) is
    begin
      names(n_tests) := new string'(name);
      n_tests := n_tests + 1;
    end procedure;
    impure function next_test return boolean is
    begin
      if current >= 0 then
        report "test " & names(current).all & (1 to 12 - names(current)'length => '.')
          & " " & verdict(failed(current)) severity note;
      end if;
      current := current + 1;
      return current < n_tests;
    end function;
    impure function run(name : string) return boolean is
    begin
      return names(current).all = name;
    end function;
    procedure fail(msg : string) is
    begin
      failed(current) := true;
      report names(current).all & ": " & msg severity error;
    end procedure;
    impure function failures return natural is
      variable c : natural := 0;
    begin
      for i in 0 to n_tests - 1 loop
        if failed(i) then c := c + 1; end if;
      end loop;
      return c;
    end function;
    impure function summary return string is
    begin
      return "tests=" & integer'image(n_tests) & " failing=" & integer'image(failures);
    end function;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.runner_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  shared variable runner : runner_t;
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal en : std_logic := '0';
  signal count : unsigned(3 downto 0);
  signal done : boolean := false;
begin
  clk <= not clk after 5 ns when not done;

  dut : process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        count <= (others => '0');
      elsif en = '1' then
        count <= count + 1;
      end if;
    end if;
  end process;

  main : process
    procedure cycles(n : natural) is
    begin
      for i in 1 to n loop
        wait until rising_edge(clk);
      end loop;
      wait for 1 ns;
    end procedure;
  begin
    runner.add_test("reset");
    runner.add_test("count");
    runner.add_test("hold");
    runner.add_test("wrap");
    runner.add_test("unknown");
    while runner.next_test loop
      rst <= '1';
      en <= '0';
      cycles(1);
      rst <= '0';
      if runner.run("reset") then
        if count /= 0 then runner.fail("count not cleared"); end if;
      elsif runner.run("count") then
        en <= '1';
        cycles(5);
        if count /= 5 then runner.fail("count is " & to_string(count)); end if;
      elsif runner.run("hold") then
        en <= '1';
        cycles(3);
        en <= '0';
        cycles(4);
        if count /= 3 then runner.fail("count moved to " & integer'image(to_integer(count))); end if;
      elsif runner.run("wrap") then
        en <= '1';
        cycles(17);
        if count /= 1 then runner.fail("after wrap " & integer'image(to_integer(count))); end if;
        if count = 1 then runner.fail("deliberate failure to see the runner count it"); end if;
      else
        runner.fail("no such test");
      end if;
    end loop;
    report runner.summary & " at " & time'image(now);
    done <= true;
    std.env.stop(runner.failures);
    wait;
  end process;
end architecture;
