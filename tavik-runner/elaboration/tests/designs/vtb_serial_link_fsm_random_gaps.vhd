-- A serial transmitter and a receiver FSM linked by one wire: bytes with even parity sent with random
-- idle gaps from math_real, the receiver's state named with 'image in its reports, a byte queue from a
-- generic package as the scoreboard, and a parity fault injected on one frame.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package byte_queue_pkg is
  generic (type elem_t; size : positive);
  type queue_t is protected
    procedure put(x : elem_t);
    impure function get return elem_t;
    impure function used return natural;
  end protected;
end package;

package body byte_queue_pkg is
  type queue_t is protected body
    type ring_t is array (0 to size - 1) of elem_t;
    variable ring : ring_t;
    variable rd, wr, n : natural := 0;
    procedure put(x : elem_t) is
    begin
      assert n < size report "queue overflow" severity failure;
      ring(wr) := x;
      wr := (wr + 1) mod size;
      n := n + 1;
    end procedure;
    impure function get return elem_t is
      variable x : elem_t;
    begin
      assert n > 0 report "queue underflow" severity failure;
      x := ring(rd);
      rd := (rd + 1) mod size;
      n := n - 1;
      return x;
    end function;
    impure function used return natural is
    begin
      return n;
    end function;
  end protected body;
end package body;

library ieee;
use ieee.numeric_std.all;
package byte_queue is new work.byte_queue_pkg generic map (elem_t => unsigned(7 downto 0), size => 8);

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;

entity tb is
end entity;

architecture sim of tb is
  constant bit_time : time := 8 ns;
  signal line_out : std_logic := '1';
  signal tx_byte : unsigned(7 downto 0);
  signal tx_start : boolean := false;
  signal tx_busy : boolean := false;
  signal corrupt : boolean := false;
  shared variable expected : work.byte_queue.queue_t;
  type rx_state_t is (idle, start_bit, data_bits, parity_bit, stop_bit);
  signal finished : boolean := false;
begin
  transmitter : process
    variable frame : std_logic_vector(10 downto 0);
  begin
    wait until tx_start;
    tx_busy <= true;
    frame := '1' & (xor std_logic_vector(tx_byte)) & std_logic_vector(tx_byte) & '0';
    frame(9) := not frame(9) when corrupt else frame(9);
    for i in 0 to 10 loop
      line_out <= frame(i);
      wait for bit_time;
    end loop;
    tx_busy <= false;
  end process transmitter;

  receiver : process
    variable state : rx_state_t := idle;
    variable data : std_logic_vector(7 downto 0);
    variable parity_ok : boolean;
    variable got, want : unsigned(7 downto 0);
    variable errors, frames : natural := 0;
  begin
    wait until falling_edge(line_out) or finished;
    if finished then
      report "frames " & integer'image(frames) & ", errors " & integer'image(errors) & ", left " &
        integer'image(expected.used);
      wait;
    end if;
    state := start_bit;
    wait for bit_time / 2;
    for i in 0 to 7 loop
      wait for bit_time;
      state := data_bits;
      data(i) := line_out;
    end loop;
    wait for bit_time;
    state := parity_bit;
    parity_ok := (xor data) = line_out;
    wait for bit_time;
    state := stop_bit;
    got := unsigned(data);
    want := expected.get;
    frames := frames + 1;
    if got /= want or not parity_ok or line_out /= '1' then
      errors := errors + 1;
      report "frame " & integer'image(frames) & " in state " & rx_state_t'image(state) & ": got " &
        to_hstring(got) & " want " & to_hstring(want) & " parity ok " & boolean'image(parity_ok)
        severity error;
    end if;
    state := idle;
  end process receiver;

  stimulus : process
    variable s1 : positive := 31;
    variable s2 : positive := 7;
    variable u : real;
    variable b : unsigned(7 downto 0);
  begin
    for n in 1 to 6 loop
      uniform(s1, s2, u);
      b := to_unsigned(integer(floor(u * 256.0)), 8);
      expected.put(b);
      tx_byte <= b;
      corrupt <= n = 4;
      tx_start <= true;
      wait until tx_busy;
      tx_start <= false;
      wait until not tx_busy;
      uniform(s1, s2, u);
      wait for integer(ceil(u * 3.0)) * bit_time;
    end loop;
    wait for 2 * bit_time;
    finished <= true;
    wait;
  end process stimulus;
end architecture;
