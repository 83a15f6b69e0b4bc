-- A BFM package logs every access to standard output with textio (time right-justified, values in hex)
-- and works on unconstrained signal parameters: it copies a bus value into a variable of the
-- parameter's 'subtype, walks its 'range, waits on the parameter itself, and sizes its results from
-- 'length. Two buses of different widths use the same procedures.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

package log_bfm is
  procedure log(who : string; msg : string; value : std_logic_vector);
  procedure pulse_bits(signal bus_s : inout std_logic_vector; constant who : string; constant gap : time);
  procedure await_change(signal bus_s : in std_logic_vector; constant who : string; constant limit : time;
                         variable changed : out boolean);
end package;

package body log_bfm is
  procedure log(who : string; msg : string; value : std_logic_vector) is
    variable l : line;
  begin
    write(l, now, right, 10);
    write(l, string'(" | "));
    write(l, who, left, 6);
    write(l, string'(" | "));
    write(l, msg);
    write(l, ' ');
    hwrite(l, value);
    write(l, string'(" ("));
    write(l, integer'image(value'length) & " bits, " & integer'image(value'left) & " downto "
      & integer'image(value'right));
    write(l, ')');
    writeline(output, l);
  end procedure;

  procedure pulse_bits(signal bus_s : inout std_logic_vector; constant who : string; constant gap : time) is
    variable saved : bus_s'subtype;
    variable one_hot : std_logic_vector(bus_s'range);
  begin
    saved := bus_s;
    log(who, "saved", saved);
    for k in bus_s'reverse_range loop
      one_hot := (others => '0');
      one_hot(k) := '1';
      bus_s <= one_hot;
      wait for gap;
    end loop;
    bus_s <= saved;
    wait for gap;
    log(who, "restored", bus_s);
  end procedure;

  procedure await_change(signal bus_s : in std_logic_vector; constant who : string; constant limit : time;
                         variable changed : out boolean) is
    variable events : natural := 0;
    variable deadline : time := now + limit;
  begin
    loop
      wait on bus_s for deadline - now;
      exit when now >= deadline;
      events := events + 1;
    end loop;
    changed := events > 0;
    log(who, "changes " & integer'image(events) & ", last", bus_s);
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use work.log_bfm.all;

entity tb is
end entity;

architecture bench of tb is
  signal narrow : std_logic_vector(3 downto 0) := x"9";
  signal wide : std_logic_vector(11 downto 4) := x"C3";
  signal idle : std_logic_vector(7 downto 0) := x"00";
begin
  drive_narrow : process
  begin
    wait for 5 ns;
    pulse_bits(narrow, "narrow", 2 ns);
    wait;
  end process;

  drive_wide : process
  begin
    wait for 3 ns;
    pulse_bits(wide, "wide", 1 ns);
    wait;
  end process;

  watch : process
    variable changed : boolean;
  begin
    await_change(narrow, "watchN", 30 ns, changed);
    assert changed report "narrow bus never moved" severity error;
    await_change(idle, "watchI", 10 ns, changed);
    assert not changed report "idle bus moved" severity error;
    wait;
  end process;
end architecture;
