-- A test controller kept in a protected type: test phases register themselves, a watchdog process ends a
-- hung run through the controller, which reports the phases still open and calls std.env.finish with a
-- status from inside its method; the design under test stops answering after a few requests.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package ctrl_pkg is
  type controller_t is protected
    procedure begin_phase(name : string);
    procedure end_phase;
    procedure fail(msg : string);
    procedure finish_run(reason : string);
    impure function open_phases return natural;
  end protected;
end package;

package body ctrl_pkg is
  type controller_t is protected body
    type name_ptr is access string;
    type names_t is array (1 to 8) of name_ptr;
    variable names : names_t;
    variable depth, failures : natural := 0;

    procedure begin_phase(name : string) is
    begin
      depth := depth + 1;
      names(depth) := new string'(name);
      report "begin " & name;
    end procedure;

    procedure end_phase is
    begin
      report "end " & names(depth).all;
      deallocate(names(depth));
      depth := depth - 1;
    end procedure;

    procedure fail(msg : string) is
    begin
      failures := failures + 1;
      report msg severity error;
    end procedure;

    procedure finish_run(reason : string) is
    begin
      report "finishing: " & reason & ", " & integer'image(failures) & " failures, " & integer'image(depth)
        & " phases open";
      for i in depth downto 1 loop
        report "  still in " & names(i).all;
      end loop;
      if failures = 0 and depth = 0 then
        std.env.finish(0);
      else
        std.env.finish(3);
      end if;
    end procedure;

    impure function open_phases return natural is
    begin
      return depth;
    end function;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.ctrl_pkg.all;

entity tb is
  generic (TIMEOUT_NS : positive := 500);
end entity;

architecture sim of tb is
  shared variable ctrl : controller_t;
  signal clk : std_logic := '0';
  signal req, ack : std_logic := '0';
  signal served : natural := 0;
begin
  clk <= not clk after 5 ns;

  -- answers three requests, then hangs
  responder : process
  begin
    loop
      wait until rising_edge(clk) and req = '1';
      exit when served = 3;
      wait until rising_edge(clk);
      ack <= '1';
      served <= served + 1;
      wait until rising_edge(clk) and req = '0';
      ack <= '0';
    end loop;
    wait;
  end process;

  test : process
  begin
    ctrl.begin_phase("handshakes");
    for i in 1 to 5 loop
      ctrl.begin_phase("request " & integer'image(i));
      req <= '1';
      wait until ack = '1';
      req <= '0';
      wait until ack = '0';
      ctrl.end_phase;
    end loop;
    ctrl.end_phase;
    ctrl.finish_run("all requests served");
    wait;
  end process;

  watchdog : process
  begin
    wait for TIMEOUT_NS * 1 ns;
    ctrl.fail("watchdog expired after " & integer'image(served) & " requests");
    ctrl.finish_run("timeout");
    wait;
  end process;
end architecture;
