library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture sim of tb is
  signal a : std_logic := '0';
  signal v : std_logic_vector(3 downto 0) := "0000";
  signal en : boolean := false;
  signal bus_s : std_logic bus;
  signal reg_s : std_logic register := 'L';
  disconnect bus_s : std_logic after 2 ns;
  disconnect reg_s : std_logic after 1 ns;
  signal d : std_logic := '1';
  signal count : natural := 0;
begin
  guard_blk : block (en) is
  begin
    bus_s <= guarded d;
    reg_s <= guarded d after 1 ns;
  end block;

  driver : process
  begin
    a <= '1';
    v <= "1010" after 1 ns;
    report "driving " & boolean'image(a'driving) & " driving_value " & std_logic'image(a'driving_value);
    wait for 3 ns;
    report "last_value " & std_logic'image(a'last_value) & " last_active " & time'image(a'last_active)
      & " last_event " & time'image(a'last_event);
    report "v last_value " & to_string(v'last_value) & " now " & to_string(v);
    a <= 'Z';
    wait for 0 ns;
    report "driving_value after Z " & std_logic'image(a'driving_value) & " a " & std_logic'image(a);
    a <= 'Z';
    wait for 2 ns;
    report "last_active " & time'image(a'last_active) & " last_event " & time'image(a'last_event);
    en <= true;
    wait for 5 ns;
    report "guarded on bus " & std_logic'image(bus_s) & " reg " & std_logic'image(reg_s);
    d <= '0';
    wait for 5 ns;
    report "guarded d=0 bus " & std_logic'image(bus_s) & " reg " & std_logic'image(reg_s);
    en <= false;
    wait for 1500 ps;
    report "just off bus " & std_logic'image(bus_s) & " reg " & std_logic'image(reg_s);
    wait for 2 ns;
    report "guard off bus " & std_logic'image(bus_s) & " reg " & std_logic'image(reg_s);
    wait;
  end process;

  counter : process (a)
  begin
    count <= count + 1;
  end process;

  watch : postponed process (count)
  begin
    report "postponed count " & integer'image(count) & " delta stable " & boolean'image(a'stable);
  end process;
end architecture;
