-- A tri-state bus shared by three agents, each a process that drives through a procedure with a signal
-- parameter; 'driving and 'driving_value of that parameter inside the procedure, a process (all)
-- monitor that decodes the resolved value, and a contention window the monitor must flag.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  signal bus_data : std_logic_vector(7 downto 0) := (others => 'Z');
  signal owner : natural := 0;
  signal flagged : natural := 0;

  procedure drive(signal b : out std_logic_vector; value : std_logic_vector; name : string) is
  begin
    b <= value;
    wait for 0 ns;
    report name & " drives " & to_hstring(b'driving_value) & " driving " & boolean'image(b'driving);
  end procedure;

  procedure let_go(signal b : out std_logic_vector) is
  begin
    b <= (b'range => 'Z');
  end procedure;
begin
  agent_a : process
  begin
    wait until owner = 1;
    drive(bus_data, x"A1", "a");
    wait for 10 ns;
    let_go(bus_data);
    wait until owner = 3;
    -- A late release overlaps agent c's first cycle.
    drive(bus_data, x"AA", "a");
    wait for 15 ns;
    let_go(bus_data);
    wait;
  end process;

  agent_b : process
  begin
    wait until owner = 2;
    drive(bus_data, "HHHHLLLL", "b");
    wait for 10 ns;
    let_go(bus_data);
    wait;
  end process;

  agent_c : process
  begin
    wait until owner = 3;
    wait for 5 ns;
    drive(bus_data, x"C3", "c");
    wait for 20 ns;
    let_go(bus_data);
    wait;
  end process;

  monitor : process (all)
    variable conflicts : natural := 0;
    function conflict(v : std_logic_vector) return boolean is
    begin
      for i in v'range loop
        if v(i) = 'X' then
          return true;
        end if;
      end loop;
      return false;
    end function;
  begin
    if conflict(bus_data) then
      conflicts := conflicts + 1;
      report "contention on the bus at " & time'image(now) & ": " & to_string(bus_data) severity warning;
    elsif bus_data = "ZZZZZZZZ" then
      report "bus idle at " & time'image(now);
    else
      report "bus carries " & to_hstring(to_x01(bus_data)) & " = " &
        integer'image(to_integer(unsigned(to_x01(bus_data)))) & " at " & time'image(now) & ", high nibble H: " &
        std_logic'image(bus_data(7 downto 4) ?= "1111");
    end if;
    flagged <= conflicts;
  end process;

  sequencer : process
  begin
    for o in 1 to 3 loop
      owner <= o;
      wait for 30 ns;
    end loop;
    owner <= 0;
    wait for 1 ns;
    report "contention reports: " & integer'image(flagged);
    wait;
  end process;
end architecture;
