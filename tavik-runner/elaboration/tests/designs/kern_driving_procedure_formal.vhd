-- 'driving and 'driving_value of a signal formal read inside a procedure see the caller's driver.
library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture bench of tb is
  signal bus_line : std_logic_vector(3 downto 0);
  signal flag : std_logic;
begin
  writer : process
    procedure show(signal target : inout std_logic_vector; label_text : string) is
    begin
      report label_text & ": driving " & boolean'image(target'driving) & " driving_value "
        & to_string(target'driving_value) & " value " & to_string(target);
    end procedure;
  begin
    bus_line <= "0101";
    wait for 1 ns;
    show(bus_line, "first");
    bus_line <= "ZZZZ";
    wait for 1 ns;
    show(bus_line, "released");
    show(bus_line(1 downto 0), "low half");
    wait;
  end process;

  other : process
  begin
    bus_line <= "L1ZZ";
    wait;
  end process;

  flip : process
    procedure toggle(signal target : out std_logic) is
    begin
      target <= not target'driving_value;
    end procedure;
  begin
    flag <= '0';
    for n in 1 to 3 loop
      wait for 1 ns;
      toggle(flag);
    end loop;
    wait;
  end process;

  watch : process (flag)
  begin
    report "flag " & std_logic'image(flag);
  end process;
end architecture;
