-- Test selection by a string generic given at run time: the bench registers named test procedures,
-- runs the one whose name matches the generic (or all for "all"), and reports per-test results with
-- elapsed simulation time; an unknown name ends the run with severity failure.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

package suite_pkg is
  type outcome_t is record
    ok : boolean;
    checks : natural;
    elapsed : time;
  end record;
  function matches(selected, name : string) return boolean;
  procedure report_outcome(name : string; o : outcome_t);
end package;

package body suite_pkg is
  function matches(selected, name : string) return boolean is
  begin
    return selected = "all" or selected = name;
  end function;

  procedure report_outcome(name : string; o : outcome_t) is
    variable l : line;
  begin
    write(l, name, left, 10);
    if o.ok then
      write(l, string'(" PASS"));
    else
      write(l, string'(" FAIL"));
    end if;
    write(l, " checks=" & integer'image(o.checks) & " elapsed=" & to_string(o.elapsed, ns));
    writeline(output, l);
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.suite_pkg.all;

entity tb is
  generic (TEST_NAME : string := "all"; SEED : natural := 1);
end entity;

architecture test of tb is
  signal clk : std_logic := '0';
  signal shift_in : std_logic := '0';
  signal reg : std_logic_vector(7 downto 0) := (others => '0');
  signal running : boolean := true;
begin
  clk <= not clk after 5 ns when running;

  shifter : process (clk)
  begin
    if rising_edge(clk) then
      reg <= reg(6 downto 0) & shift_in;
    end if;
  end process;

  bench : process
    variable o : outcome_t;
    variable ran : natural := 0;
    variable start : time;

    procedure check(cond : boolean; variable res : inout outcome_t) is
    begin
      res.checks := res.checks + 1;
      res.ok := res.ok and cond;
    end procedure;

    procedure shift_ones(variable res : inout outcome_t) is
    begin
      shift_in <= '1';
      for i in 1 to 8 loop
        wait until rising_edge(clk);
      end loop;
      wait for 1 ns;
      check(reg = x"FF", res);
      shift_in <= '0';
    end procedure;

    procedure shift_pattern(variable res : inout outcome_t) is
      constant p : std_logic_vector(7 downto 0) := std_logic_vector(to_unsigned(SEED * 37 mod 256, 8));
    begin
      for i in 7 downto 0 loop
        shift_in <= p(i);
        wait until rising_edge(clk);
      end loop;
      wait for 1 ns;
      check(reg = p, res);
      check(reg(0) = p(0), res);
    end procedure;
  begin
    wait until rising_edge(clk);
    if matches(TEST_NAME, "ones") then
      o := (true, 0, 0 ns);
      start := now;
      shift_ones(o);
      o.elapsed := now - start;
      report_outcome("ones", o);
      ran := ran + 1;
    end if;
    if matches(TEST_NAME, "pattern") then
      o := (true, 0, 0 ns);
      start := now;
      shift_pattern(o);
      o.elapsed := now - start;
      report_outcome("pattern", o);
      ran := ran + 1;
    end if;
    assert ran > 0 report "no test named '" & TEST_NAME & "'" severity failure;
    report "ran " & integer'image(ran) & " test(s) with seed " & integer'image(SEED);
    running <= false;
    wait;
  end process;
end architecture;
