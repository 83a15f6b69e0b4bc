library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture sim of tb is
  function count_sources(values : integer_vector) return integer is
    variable sum : integer := 0;
  begin
    for i in values'range loop
      sum := sum + values(i);
    end loop;
    return sum + 1000 * values'length;
  end function;

  subtype summed is count_sources integer;
  signal total : summed bus := 0;
  signal wire : std_logic register := 'U';
begin
  first : process
  begin
    total <= 5;
    wire <= '1';
    wait for 2 ns;
    total <= null;
    wire <= null after 1 ns;
    wait for 5 ns;
    total <= -3 after 1 ns;
    wait for 2 ns;
    total <= transport null after 4 ns;
    wait;
  end process;

  second : process
  begin
    total <= 7;
    wait for 4 ns;
    total <= null after 1 ns, 8 after 2 ns;
    wait for 10 ns;
    wire <= '0';
    wait;
  end process;

  monitor : process (total, wire)
  begin
    report "at " & time'image(now) & " total = " & integer'image(total) & " wire = " & std_logic'image(wire);
  end process;
end architecture;
