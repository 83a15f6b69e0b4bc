library ieee;
use ieee.std_logic_1164.all;

package tbutil_pkg is
  function resolved_max(s : integer_vector) return integer;
  subtype integer_max is resolved_max integer;
  function resolved_barrier(s : std_ulogic_vector) return std_ulogic;
  subtype barrier_t is resolved_barrier std_ulogic;

  procedure create_clock(signal clk : inout std_logic; constant period : time; constant duty : real := 0.5);
  procedure wait_for_clock(signal clk : in std_logic; constant n : positive := 1);
  procedure toggle(signal s : inout integer_max);
  procedure wait_for_toggle(signal s : in integer_max);
  procedure wait_for_barrier(signal b : inout barrier_t; constant timeout : time := 1 us);
  procedure request_transaction(signal rdy : inout integer_max; signal ack : in integer_max);
end package;

package body tbutil_pkg is
  function resolved_max(s : integer_vector) return integer is
  begin
    return maximum(s);
  end function;

  -- '0' while any party still works, 'H' once all of them have arrived
  function resolved_barrier(s : std_ulogic_vector) return std_ulogic is
  begin
    for i in s'range loop
      if s(i) = '0' then
        return '0';
      end if;
    end loop;
    return 'H';
  end function;

  procedure create_clock(signal clk : inout std_logic; constant period : time; constant duty : real := 0.5) is
    constant high : time := period * duty;
  begin
    loop
      clk <= '1';
      wait for high;
      clk <= '0';
      wait for period - high;
    end loop;
  end procedure;

  procedure wait_for_clock(signal clk : in std_logic; constant n : positive := 1) is
  begin
    for i in 1 to n loop
      wait until rising_edge(clk);
    end loop;
  end procedure;

  procedure toggle(signal s : inout integer_max) is
  begin
    s <= s + 1;
  end procedure;

  procedure wait_for_toggle(signal s : in integer_max) is
  begin
    wait on s;
  end procedure;

  procedure wait_for_barrier(signal b : inout barrier_t; constant timeout : time := 1 us) is
  begin
    b <= 'Z';
    wait for 0 ns;
    if b /= 'H' then
      wait until b = 'H' for timeout;
    end if;
    b <= '0';
  end procedure;

  procedure request_transaction(signal rdy : inout integer_max; signal ack : in integer_max) is
  begin
    toggle(rdy);
    wait_for_toggle(ack);
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use work.tbutil_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal barrier : barrier_t := '0';
  signal rdy, ack : integer_max := 0;
  signal data : integer := 0;
  signal done : boolean := false;
begin
  create_clock(clk, 10 ns, 0.3);

  manager : process
  begin
    barrier <= '0';
    for i in 1 to 3 loop
      data <= i * 11;
      request_transaction(rdy, ack);
      report "transaction " & integer'image(i) & " acknowledged, rdy " & integer'image(rdy) & " ack "
        & integer'image(ack);
    end loop;
    wait_for_barrier(barrier);
    wait for 1 ns;
    report "manager passed the barrier 1 ns ago";
    done <= true;
    wait;
  end process;

  model : process
  begin
    barrier <= '0';
    ack <= 0;
    for i in 1 to 3 loop
      wait_for_toggle(rdy);
      wait_for_clock(clk, i);
      report "model got " & integer'image(data) & " after " & integer'image(i) & " clocks";
      toggle(ack);
    end loop;
    wait_for_clock(clk, 2);
    wait_for_barrier(barrier);
    report "model passed the barrier";
    wait;
  end process;

  late : process
  begin
    barrier <= '0';
    wait for 237 ns;
    wait_for_barrier(barrier, timeout => 50 ns);
    report "late passed the barrier, barrier " & std_ulogic'image(barrier);
    wait_for_barrier(barrier, timeout => 20 ns);
    report "late timed out alone, barrier " & std_ulogic'image(barrier);
    std.env.finish;
  end process;
end architecture;
