-- A generic logger whose image function is a generic, given 'IMAGE attributes, TO_STRING and TO_HSTRING as
-- actuals.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package log_gen is
  generic (type elem_t; function to_string (v : elem_t) return string; constant prefix : string);
  procedure log (v : elem_t);
  function bracket (v : elem_t) return string;
end package;

package body log_gen is
  procedure log (v : elem_t) is
  begin
    report prefix & to_string(v);
  end procedure;
  function bracket (v : elem_t) return string is
  begin
    return "[" & to_string(v) & "]";
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is end;
architecture sim of tb is
  type state_t is (idle, busy, done);
  package int_log is new work.log_gen generic map (elem_t => integer, to_string => integer'image, prefix => "int=");
  package state_log is new work.log_gen generic map (elem_t => state_t, to_string => state_t'image, prefix => "state=");
  package slv_log is new work.log_gen generic map (elem_t => std_logic_vector, to_string => to_string, prefix => "slv=");
  package uns_log is new work.log_gen generic map (elem_t => unsigned, to_string => to_hstring, prefix => "uns=");
  package time_log is new work.log_gen generic map (elem_t => time, to_string => time'image, prefix => "time=");
  package sl_log is new work.log_gen generic map (elem_t => std_logic, to_string => std_logic'image, prefix => "");
begin
  process
    variable s : state_t := idle;
  begin
    int_log.log(-42);
    int_log.log(integer'high);
    for i in 1 to 2 loop
      s := state_t'succ(s);
      state_log.log(s);
    end loop;
    slv_log.log("01ZX");
    slv_log.log(std_logic_vector(to_unsigned(5, 3)));
    uns_log.log(to_unsigned(300, 12));
    time_log.log(15 ns);
    sl_log.log('H');
    report int_log.bracket(7) & state_log.bracket(busy) & slv_log.bracket("") & sl_log.bracket('-');
    wait;
  end process;
end;
