-- An interrupt priority encoder and a hold register written with concurrent statements: a matching
-- selected assignment (select?) with don't-care choices, a conditional assignment that leaves the
-- target unaffected, and a selected assignment with multiple choices and others.
library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture bench of tb is
  signal irq : std_logic_vector(3 downto 0) := "0000";
  signal level : std_logic_vector(1 downto 0);
  signal any : std_logic;
  signal load : std_logic := '0';
  signal held : std_logic_vector(3 downto 0) := "0000";
  signal kind : string(1 to 4);
begin
  with irq select? level <=
    "11" when "1---",
    "10" when "01--",
    "01" when "001-",
    "00" when others;

  any <= '1' when irq /= "0000" else '0';

  held <= irq when load = '1' else unaffected;

  with level select kind <=
    "high" when "11" | "10",
    "low " when "01",
    "none" when others;

  process
    type vec_list is array (natural range <>) of std_logic_vector(3 downto 0);
    constant patterns : vec_list := ("0000", "0001", "0010", "0111", "1000", "0100", "1111", "00X1");
  begin
    for i in patterns'range loop
      irq <= patterns(i);
      load <= '1' when i mod 3 = 0 else '0';
      wait for 1 ns;
      report "irq " & to_string(irq) & " level " & to_string(level) & " any " & std_logic'image(any) & " kind " &
        kind & " held " & to_string(held);
    end loop;
    wait;
  end process;
end architecture;
