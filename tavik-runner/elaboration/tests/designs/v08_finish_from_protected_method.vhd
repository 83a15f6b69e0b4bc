-- A test controller whose protected method ends the run with finish after a warning and an error that
-- do not stop it, while another process keeps a clock running; the events after finish never happen.
library ieee;
use ieee.std_logic_1164.all;

package ctrl_pkg is
  type ctrl_t is protected
    procedure expect_done(n : natural);
    procedure done(who : string);
  end protected;
end package;

package body ctrl_pkg is
  type ctrl_t is protected body
    variable expected : natural := 0;
    variable finished : natural := 0;

    procedure expect_done(n : natural) is
    begin
      expected := n;
    end procedure;

    procedure done(who : string) is
    begin
      finished := finished + 1;
      report who & " done (" & integer'image(finished) & "/" & integer'image(expected) & ")";
      if finished = expected then
        report "all done at " & to_string(now);
        std.env.finish;
      end if;
    end procedure;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use work.ctrl_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  shared variable ctrl : ctrl_t;
  signal clk : std_logic := '0';
  signal ticks : natural := 0;
begin
  clk <= not clk after 1 ns;
  ticks <= ticks + 1 when rising_edge(clk);

  first : process
  begin
    ctrl.expect_done(2);
    wait until ticks = 3;
    report "first sees slow response" severity warning;
    ctrl.done("first");
    wait;
  end process;

  second : process
  begin
    wait until ticks = 5;
    report "second sees a bad value" severity error;
    ctrl.done("second");
    wait until ticks = 6;
    report "after finish" severity failure;
    wait;
  end process;
end architecture;
