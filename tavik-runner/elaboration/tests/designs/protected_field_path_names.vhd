-- A scoreboard that names its counters in its reports: each object reports the path of the variable that
-- holds it, and a nested object the path of its field.
package checks_pkg is
  type counter_t is protected
    procedure hit;
    impure function summary return string;
  end protected counter_t;

  type scoreboard_t is protected
    procedure check(expected, actual : integer);
    procedure report_all;
  end protected scoreboard_t;

  shared variable global_board : scoreboard_t;
end package checks_pkg;

package body checks_pkg is
  type counter_t is protected body
    variable count : natural := 0;
    procedure hit is
    begin
      count := count + 1;
    end procedure hit;
    impure function summary return string is
    begin
      return count'path_name & " = " & integer'image(count);
    end function summary;
  end protected body counter_t;

  type scoreboard_t is protected body
    variable passes : counter_t;
    variable failures : counter_t;
    variable last_value : integer := 0;

    procedure check(expected, actual : integer) is
    begin
      last_value := actual;
      if expected = actual then
        passes.hit;
      else
        failures.hit;
        report "mismatch in " & last_value'instance_name & ": expected " & integer'image(expected) &
          ", got " & integer'image(actual) severity error;
      end if;
    end procedure check;

    procedure report_all is
    begin
      report passes.summary;
      report failures.summary;
      report last_value'simple_name & " at " & last_value'path_name;
    end procedure report_all;
  end protected body scoreboard_t;
end package body checks_pkg;

use work.checks_pkg.all;

entity tb is
end entity tb;

architecture sim of tb is
  shared variable board : scoreboard_t;

  procedure self_test is
    variable scratch : counter_t;
  begin
    scratch.hit;
    scratch.hit;
    report scratch.summary;
  end procedure self_test;
begin
  stimulus: process
    variable local_board : scoreboard_t;
  begin
    board.check(1, 1);
    board.check(2, 3);
    global_board.check(4, 4);
    local_board.check(5, 5);
    wait for 10 ns;
    board.report_all;
    global_board.report_all;
    local_board.report_all;
    self_test;
    wait;
  end process stimulus;
end architecture sim;
