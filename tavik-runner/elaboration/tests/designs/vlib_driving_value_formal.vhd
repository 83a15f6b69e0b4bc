library ieee;
use ieee.std_logic_1164.all;

package drv_pkg is
  type bus_t is record
    req  : std_logic;
    data : std_logic_vector(3 downto 0);
  end record;
  procedure pulse(signal s : inout std_logic; what : string);
  procedure bump(signal b : inout bus_t);
end package;

package body drv_pkg is
  procedure pulse(signal s : inout std_logic; what : string) is
  begin
    s <= 'H';
    wait for 1 ns;
    report what & ": drives " & std_logic'image(s'driving_value) & " sees " & std_logic'image(s) & " driving " & boolean'image(s'driving);
    s <= 'Z';
    wait for 1 ns;
    report what & ": drives " & std_logic'image(s'driving_value) & " sees " & std_logic'image(s);
  end procedure;

  procedure bump(signal b : inout bus_t) is
  begin
    b.data <= std_logic_vector'(b'driving_value.data(2 downto 0) & not b'driving_value.data(3));
    b.req <= not b.req'driving_value;
    wait for 0 ns;
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use work.drv_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  signal line_s : std_logic := 'Z';
  signal b : bus_t := ('0', "0001");
begin
  line_s <= '0' after 3 ns;
  process
  begin
    pulse(line_s, "first");
    pulse(line_s, "second");
    for i in 1 to 5 loop
      bump(b);
      report "bus " & std_logic'image(b.req) & " " & to_string(b.data) & " drv " & to_string(b'driving_value.data);
    end loop;
    wait;
  end process;
end architecture;
