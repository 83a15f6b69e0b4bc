-- A test runner whose phases are kept on a resolved net that processes lock to hold a phase, a
-- watchdog as a concurrent procedure call, and queue procedures reached through aliases with signatures.
library ieee;
use ieee.std_logic_1164.all;
use std.textio.all;

package runner_pkg is
  type phase_t is (test_runner_setup, test_suite_setup, test_case, test_suite_cleanup, test_runner_cleanup,
                   test_runner_exit);
  -- One bit per phase: '1' while a process holds the phase; 'H' (weak) otherwise.
  subtype runner_sync_t is std_logic_vector(0 to phase_t'pos(phase_t'high));
  constant runner_init : runner_sync_t := (others => 'Z');

  type runner_state_t is protected
    procedure setup(cfg : string);
    impure function phase return phase_t;
    procedure set_phase(p : phase_t);
    impure function next_case return boolean;
    impure function case_name return string;
    impure function enabled(name : string) return boolean;
    procedure fail(msg : string);
    impure function failures return natural;
  end protected;
  shared variable state : runner_state_t;

  procedure test_runner_setup(signal runner : inout runner_sync_t; cfg : string);
  procedure test_runner_cleanup(signal runner : inout runner_sync_t);
  procedure lock(signal runner : inout runner_sync_t; p : phase_t);
  procedure unlock(signal runner : inout runner_sync_t; p : phase_t);
  procedure wait_until(signal runner : in runner_sync_t; p : phase_t);
  procedure test_runner_watchdog(signal runner : inout runner_sync_t; constant timeout : in time);
  impure function run(name : string) return boolean;
  impure function test_suite return boolean;
end package;

package body runner_pkg is
  type runner_state_t is protected body
    variable cfg_l : line;
    variable current : line := new string'("");
    variable pos : natural := 0;
    variable ph : phase_t := test_runner_setup;
    variable n_fail : natural := 0;

    procedure setup(cfg : string) is
    begin
      cfg_l := new string'(cfg);
      pos := 1;
    end procedure;

    impure function phase return phase_t is
    begin
      return ph;
    end function;

    procedure set_phase(p : phase_t) is
    begin
      ph := p;
    end procedure;

    -- The next name of a ','-separated list in which ",," stands for a comma.
    impure function next_case return boolean is
      variable name : line := new string'("");
    begin
      if pos > cfg_l'length then
        return false;
      end if;
      while pos <= cfg_l'length loop
        if cfg_l(pos) = ',' then
          if pos < cfg_l'length and cfg_l(pos + 1) = ',' then
            write(name, ',');
            pos := pos + 2;
          else
            pos := pos + 1;
            exit;
          end if;
        else
          write(name, cfg_l(pos));
          pos := pos + 1;
        end if;
      end loop;
      deallocate(current);
      current := name;
      return true;
    end function;

    impure function case_name return string is
    begin
      return current.all;
    end function;

    impure function enabled(name : string) return boolean is
    begin
      return current.all = name;
    end function;

    procedure fail(msg : string) is
    begin
      n_fail := n_fail + 1;
      report "FAIL " & current.all & ": " & msg severity error;
    end procedure;

    impure function failures return natural is
    begin
      return n_fail;
    end function;
  end protected body;

  procedure lock(signal runner : inout runner_sync_t; p : phase_t) is
  begin
    runner(phase_t'pos(p)) <= '1';
    wait for 0 ns;
  end procedure;

  procedure unlock(signal runner : inout runner_sync_t; p : phase_t) is
  begin
    runner(phase_t'pos(p)) <= 'Z';
    wait for 0 ns;
  end procedure;

  procedure wait_until(signal runner : in runner_sync_t; p : phase_t) is
  begin
    if runner(phase_t'pos(p)) /= '1' then
      wait until runner(phase_t'pos(p)) = '1';
    end if;
  end procedure;

  procedure test_runner_setup(signal runner : inout runner_sync_t; cfg : string) is
  begin
    state.setup(cfg);
    state.set_phase(test_suite_setup);
    runner(phase_t'pos(test_suite_setup)) <= '1';
    wait for 0 ns;
  end procedure;

  impure function test_suite return boolean is
  begin
    state.set_phase(test_case);
    return state.next_case;
  end function;

  impure function run(name : string) return boolean is
  begin
    return state.enabled(name);
  end function;

  procedure test_runner_cleanup(signal runner : inout runner_sync_t) is
    variable l : line;
  begin
    state.set_phase(test_runner_cleanup);
    runner(phase_t'pos(test_runner_cleanup)) <= '1';
    wait for 0 ns;
    -- Wait while other processes hold the exit gate.
    runner(phase_t'pos(test_runner_exit)) <= 'H';
    wait for 0 ns;
    if runner(phase_t'pos(test_runner_exit)) = '1' then
      write(l, "cleanup waits for the exit gate at " & time'image(now));
      writeline(output, l);
      wait until runner(phase_t'pos(test_runner_exit)) /= '1';
    end if;
    state.set_phase(test_runner_exit);
    write(l, "done at " & time'image(now) & ", " & integer'image(state.failures) & " failures, net "
      & to_string(runner));
    writeline(output, l);
    if state.failures > 0 then
      std.env.stop(1);
    end if;
    std.env.stop(0);
  end procedure;

  procedure test_runner_watchdog(signal runner : inout runner_sync_t; constant timeout : in time) is
  begin
    wait until runner(phase_t'pos(test_runner_exit)) = 'H' for timeout;
    if runner(phase_t'pos(test_runner_exit)) /= 'H' then
      report "test runner timeout after " & time'image(timeout) & " in phase "
        & phase_t'image(state.phase) & " of " & state.case_name severity error;
      std.env.stop(2);
    end if;
    wait;
  end procedure;
end package body;

use std.textio.all;

package fifo_pkg is
  type fifo_t is protected
    procedure push(v : integer);
    procedure push(v : string);
    impure function pop return integer;
    impure function pop return string;
    impure function size return natural;
  end protected;
end package;

package body fifo_pkg is
  type fifo_t is protected body
    type item_t;
    type item_access is access item_t;
    type item_t is record
      text : line;
      next_item : item_access;
    end record;
    variable head, tail : item_access;
    variable n : natural := 0;

    procedure push(v : string) is
      variable it : item_access := new item_t'(text => new string'(v), next_item => null);
    begin
      if tail = null then
        head := it;
      else
        tail.next_item := it;
      end if;
      tail := it;
      n := n + 1;
    end procedure;

    procedure push(v : integer) is
    begin
      push(integer'image(v));
    end procedure;

    impure function pop return string is
      variable it : item_access := head;
      variable r : line := it.text;
    begin
      head := it.next_item;
      if head = null then
        tail := null;
      end if;
      deallocate(it);
      n := n - 1;
      return r.all;
    end function;

    impure function pop return integer is
    begin
      return integer'value(pop);
    end function;

    impure function size return natural is
    begin
      return n;
    end function;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use std.textio.all;
use work.runner_pkg.all;
use work.fifo_pkg.all;

entity tb is
  generic (runner_cfg : string := "push pop,names,, with commas,hold exit gate");
end entity;

architecture sim of tb is
  signal runner : runner_sync_t := runner_init;
  shared variable fifo : fifo_t;
  alias push_integer is fifo.push [integer];
  alias push_string is fifo.push [string];
  alias pop_integer is fifo.pop [return integer];
  alias pop_string is fifo.pop [return string];
  signal start_holder : boolean := false;
begin
  test_runner_watchdog(runner, 500 ns);

  holder : process
  begin
    wait until start_holder;
    lock(runner, test_runner_exit);
    wait for 40 ns;
    report "holder releases the exit gate";
    unlock(runner, test_runner_exit);
    wait;
  end process;

  main : process
    variable total : integer := 0;
  begin
    test_runner_setup(runner, runner_cfg);
    while test_suite loop
      report "case '" & state.case_name & "'";
      if run("push pop") then
        for i in 1 to 5 loop
          push_integer(i * i);
        end loop;
        push_string("tail");
        while fifo.size > 1 loop
          total := total + pop_integer;
        end loop;
        if total /= 55 then
          state.fail("sum " & integer'image(total));
        end if;
        if pop_string /= "tail" then
          state.fail("last item");
        end if;
      elsif run("stuck,forever") then
        wait;
      elsif run("names, with commas") then
        wait for 10 ns;
      elsif run("hold exit gate") then
        start_holder <= true;
        wait for 5 ns;
        state.fail("deliberate failure at " & time'image(now));
      else
        state.fail("unknown case");
      end if;
    end loop;
    test_runner_cleanup(runner);
    wait;
  end process;
end architecture;
