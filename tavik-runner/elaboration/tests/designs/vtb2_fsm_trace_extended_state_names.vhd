-- A handshake FSM traced by a monitor that logs each state change with
-- 'image and to_string (extended identifiers and character literals
-- among the states), writes the trace to a file, and a checker that reads
-- the expected trace back with 'value and compares it state by state.
use std.textio.all;

entity tb is
end entity;

architecture bench of tb is
  type state_t is (idle, \Wait Ack\, '*', \done\, Error_State);
  signal state : state_t := idle;
  signal req, ack : bit := '0';
  signal trace_done : boolean := false;
begin
  fsm : process
  begin
    wait until req = '1';
    state <= \Wait Ack\;
    wait until ack = '1' for 20 ns;
    if ack = '1' then
      state <= '*';
      wait for 3 ns;
      state <= \done\;
    else
      state <= Error_State;
    end if;
    wait until req = '0';
    state <= idle;
  end process;

  stim : process
  begin
    for round in 1 to 2 loop
      wait for 5 ns;
      req <= '1';
      if round = 1 then
        wait for 7 ns;
        ack <= '1';
        wait for 10 ns;
        ack <= '0';
      else
        wait for 30 ns;
      end if;
      req <= '0';
    end loop;
    wait for 5 ns;
    trace_done <= true;
    wait;
  end process;

  monitor : process
    file f : text open write_mode is "vtb2_fsm_trace.txt";
    variable l : line;
  begin
    wait on state, trace_done;
    if trace_done then
      file_close(f);
      wait;
    end if;
    write(l, now, right, 6);
    write(l, ' ');
    write(l, state_t'image(state));
    writeline(f, l);
    report "state " & to_string(state) & " (image " & state_t'image(state) & ", pos " &
      integer'image(state_t'pos(state)) & ") after " & state_t'image(state'last_value);
  end process;

  checker : process
    type expected_t is array (natural range <>) of state_t;
    constant expected : expected_t := (\Wait Ack\, '*', \done\, idle, \Wait Ack\, Error_State, idle);
    file f : text;
    variable l : line;
    variable t : time;
    variable name : string(1 to 20);
    variable len : natural;
    variable i : natural := 0;
    variable errors : natural := 0;
  begin
    wait until trace_done;
    wait for 0 ns;
    file_open(f, "vtb2_fsm_trace.txt", read_mode);
    while not endfile(f) loop
      readline(f, l);
      read(l, t);
      read(l, name(1));
      -- the rest of the line is the image, spaces of an extended identifier included
      len := l'length;
      name(1 to len) := l.all;
      if i > expected'high or state_t'value(name(1 to len)) /= expected(i) then
        errors := errors + 1;
        report "trace line " & integer'image(i) & " is " & name(1 to len) severity error;
      end if;
      i := i + 1;
    end loop;
    file_close(f);
    report "trace lines " & integer'image(i) & ", mismatches " & integer'image(errors) & ", values " &
      state_t'image(state_t'value("ERROR_STATE")) & " " & state_t'image(state_t'value(" '*' "));
    wait;
  end process;
end architecture;
