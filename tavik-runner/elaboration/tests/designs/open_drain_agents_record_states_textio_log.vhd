-- Four generated agents share a std_logic data bus with weak pull-ups and a
-- wired-and "free" line, driving both through procedures with signal
-- parameters; each keeps a record of its state, published element by element
-- into an array of records, and the arbiter logs each turn with TEXTIO.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

package bus_pkg is
  type bit_array is array (natural range <>) of bit;
  function wired_and(v : bit_array) return bit;
  subtype wand_bit is wired_and bit;
  type agent_state is record
    id : natural;
    sent : natural;
    last : std_logic_vector(3 downto 0);
  end record;
  type agent_states is array (natural range <>) of agent_state;
  procedure drive(signal d : out std_logic_vector; value : std_logic_vector; signal busy : out bit);
  procedure let_go(signal d : out std_logic_vector; signal busy : out bit);
end package;

package body bus_pkg is
  function wired_and(v : bit_array) return bit is
  begin
    for i in v'range loop
      if v(i) = '0' then
        return '0';
      end if;
    end loop;
    return '1';
  end function;

  procedure drive(signal d : out std_logic_vector; value : std_logic_vector; signal busy : out bit) is
  begin
    d <= value;
    busy <= '0';
  end procedure;

  procedure let_go(signal d : out std_logic_vector; signal busy : out bit) is
  begin
    d <= (d'range => 'Z');
    busy <= '1';
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;
use work.bus_pkg.all;

entity tb is end;

architecture bench of tb is
  constant N : positive := 4;
  signal data : std_logic_vector(3 downto 0);
  signal free : wand_bit;
  signal turn : natural range 0 to N := 0;
  signal states : agent_states(0 to N - 1);
  signal log_done : boolean := false;
begin
  data <= "HHHH";

  agents: for i in 0 to N - 1 generate
    agent: process
      variable st : agent_state := (id => i, sent => 0, last => "0000");
    begin
      let_go(data, free);
      loop
        wait until turn = i + 1;
        st.last := std_logic_vector(to_unsigned((i * 5 + st.sent) mod 16, 4));
        drive(data, st.last, free);
        st.sent := st.sent + 1;
        states(i) <= st;
        wait for 2 ns;
        let_go(data, free);
        exit when st.sent = 2;
      end loop;
      wait;
    end process;
  end generate;

  -- The arbiter hands out turns while the bus is free, twice round the ring.
  arbiter: process
    variable l : line;
  begin
    for round in 1 to 2 loop
      for i in 1 to N loop
        turn <= i;
        wait for 1 ns;
        write(l, string'("turn "));
        write(l, i);
        write(l, string'(" data "));
        write(l, to_string(data));
        write(l, string'(" free "));
        write(l, free);
        report l.all;
        deallocate(l);
        wait for 2 ns;
        assert free = '1' report "bus still held after the turn of agent " & integer'image(i) severity error;
      end loop;
    end loop;
    turn <= 0;
    wait for 1 ns;
    log_done <= true;
    wait;
  end process;

  summary: process
    variable l : line;
    variable total : natural := 0;
  begin
    wait until log_done;
    for i in states'range loop
      total := total + states(i).sent;
      write(l, string'("agent "));
      write(l, states(i).id);
      write(l, string'(" sent "));
      write(l, states(i).sent);
      write(l, string'(" last "));
      write(l, to_string(states(i).last));
      report l.all;
      deallocate(l);
    end loop;
    report "total " & integer'image(total) & " final data " & to_string(data) & " free " & bit'image(free);
    wait;
  end process;
end architecture;
