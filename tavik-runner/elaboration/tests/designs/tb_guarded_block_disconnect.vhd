-- Guarded blocks driving a shared bus signal: each block's guard enables its guarded
-- assignments; a disconnected driver leaves the bus after its disconnection delay; a register
-- kind signal keeps its value when every driver is off.
library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity tb;

architecture sim of tb is
  function wired_or(v : std_ulogic_vector) return std_ulogic is
    variable r : std_ulogic := 'Z';
  begin
    for i in v'range loop
      if v(i) = '1' then
        return '1';
      elsif v(i) = '0' then
        r := '0';
      end if;
    end loop;
    return r;
  end function;
  subtype wor_logic is wired_or std_ulogic;

  signal sel_a, sel_b : boolean := false;
  signal data_a       : std_logic := '0';
  signal data_b       : std_logic := '1';
  signal bus_line     : wor_logic bus;
  signal held         : wor_logic register;
  disconnect bus_line : wor_logic after 2 ns;
begin
  blk_a : block (sel_a)
  begin
    bus_line <= guarded data_a after 1 ns;
    held <= guarded data_a;
  end block blk_a;

  blk_b : block (sel_b)
    disconnect all : wor_logic after 4 ns;
  begin
    held <= guarded data_b after 1 ns;
  end block blk_b;

  stimulus : process
  begin
    wait for 10 ns;
    sel_a <= true;
    wait for 10 ns;
    data_a <= '1';
    wait for 10 ns;
    sel_a <= false;
    wait for 10 ns;
    sel_b <= true;
    data_a <= '0';
    wait for 10 ns;
    sel_a <= true;
    wait for 10 ns;
    sel_a <= false;
    sel_b <= false;
    wait for 10 ns;
    report "final bus " & std_logic'image(bus_line) & " held " & std_logic'image(held);
    wait;
  end process;

  watch_bus : process (bus_line)
  begin
    report "bus_line " & std_logic'image(bus_line) & " at " & time'image(now);
  end process;

  watch_held : process (held)
  begin
    report "held " & std_logic'image(held) & " at " & time'image(now);
  end process;
end architecture sim;
