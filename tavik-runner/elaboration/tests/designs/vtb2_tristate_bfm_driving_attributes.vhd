-- Two bus-functional processes share a resolved data bus and take turns
-- through two handshake flags; each checks 'driving and 'driving_value of its own
-- driver, the bus value seen by a monitor, and a contention case that
-- resolves to X. Transactions on a record signal are counted through
-- 'transaction of its fields.
library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture bench of tb is
  type cmd_t is record
    code : natural range 0 to 15;
    valid : boolean;
  end record;
  signal bus_d : std_logic_vector(7 downto 0) := (others => 'Z');
  signal a_turn_done, b_turn_done : boolean := false;
  signal cmd : cmd_t := (0, false);
  signal code_transactions, valid_events : natural := 0;
  signal finished : natural := 0;

  procedure drive(signal d : out std_logic_vector; value : std_logic_vector; hold : time) is
  begin
    d <= value;
    wait for hold;
    d <= (d'range => 'Z');
  end procedure;
begin
  master_a : process
  begin
    bus_d <= (others => 'Z');
    wait for 1 ns;
    assert bus_d'driving_value = "ZZZZZZZZ" report "a starts released" severity error;
    drive(bus_d, x"A5", 10 ns);
    report "a driving after release: " & to_string(bus_d'driving_value);
    a_turn_done <= true;
    wait until b_turn_done;
    bus_d <= x"0F";
    wait for 5 ns;
    bus_d <= (others => 'Z');
    finished <= finished + 1;
    wait;
  end process;

  master_b : process
  begin
    bus_d <= (others => 'Z');
    wait until a_turn_done;
    drive(bus_d, x"3C", 10 ns);
    b_turn_done <= true;
    wait for 1 ns;
    bus_d <= x"F0";
    wait for 3 ns;
    report "b sees contention " & to_string(bus_d) & " own driver " & to_string(bus_d'driving_value);
    bus_d <= (others => 'Z');
    wait;
  end process;

  monitor : process (bus_d)
  begin
    report "bus " & to_string(bus_d) & " at " & time'image(now);
  end process;

  cmd_gen : process
  begin
    for i in 1 to 6 loop
      wait for 2 ns;
      cmd <= (code => i mod 4, valid => i mod 3 = 0);
    end loop;
    wait;
  end process;

  count_code : process (cmd.code'transaction)
  begin
    if now > 0 ns then
      code_transactions <= code_transactions + 1;
    end if;
  end process;

  count_valid : process (cmd.valid)
  begin
    if now > 0 ns then
      valid_events <= valid_events + 1;
    end if;
  end process;

  summary : process
  begin
    wait for 50 ns;
    report "code transactions " & integer'image(code_transactions) & ", valid events " &
      integer'image(valid_events) & ", finished " & integer'image(finished) & ", bus " & to_string(bus_d);
    wait;
  end process;
end architecture;
