-- GHDL 2.0 does not parse matching selected signal assignments (select?); the expected output follows the
-- language.
library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity tb;

architecture sim of tb is
  signal sel : std_ulogic_vector(1 downto 0) := "00";
  signal y, z : character := ' ';
begin
  with sel select?
    y <= 'a' when "1-",
         'b' when "01",
         'c' when others;

  with sel select
    z <= 'p' when "00" | "11",
         'q' when others;

  process
    variable seen : string(1 to 8);
  begin
    for i in 0 to 3 loop
      case i is
        when 0 => sel <= "00";
        when 1 => sel <= "01";
        when 2 => sel <= "10";
        when others => sel <= "11";
      end case;
      wait for 1 ns;
      seen(2 * i + 1) := y;
      seen(2 * i + 2) := z;
    end loop;
    assert seen = "cpbqaqap" report seen;
    report "selected " & seen;
    wait;
  end process;
end architecture sim;
