-- Two inout ports of an array of std_logic share one bus: each drives it or releases it with 'Z', and
-- std_logic resolution gives each leaf of the bus its value, which the ports read back.
library ieee;
use ieee.std_logic_1164.all;

package lines is
  type logic_array is array (natural range <>) of std_logic;
  function image(v : logic_array) return string;
end package;

package body lines is
  function image(v : logic_array) return string is
    constant CHARS : string(1 to 9) := "UX01ZWLH-";
    variable text : string(1 to v'length);
    variable k : positive := 1;
  begin
    for i in v'range loop
      text(k) := CHARS(std_logic'pos(v(i)) + 1);
      k := k + 1;
    end loop;
    return text;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use work.lines.all;

entity talker is
  generic (ID : natural);
  port (bus_lines : inout logic_array(3 downto 0); speak : in boolean);
end entity;

architecture rtl of talker is
begin
  drive : process (speak)
  begin
    if not speak then
      bus_lines <= (others => 'Z');
    elsif ID = 1 then
      bus_lines <= "0H11";
    else
      bus_lines <= "01L0";
    end if;
  end process;

  process (bus_lines)
  begin
    if ID = 1 then
      report "talker 1 sees " & image(bus_lines);
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use work.lines.all;

entity tb is
end entity;

architecture sim of tb is
  signal wires : logic_array(3 downto 0);
  signal first, second : boolean := false;
begin
  t1 : entity work.talker generic map (ID => 1) port map (bus_lines => wires, speak => first);
  t2 : entity work.talker generic map (ID => 2) port map (bus_lines => wires, speak => second);

  process
  begin
    wait for 1 ns;
    first <= true;
    wait for 1 ns;
    report "wires = " & image(wires);
    second <= true;
    wait for 1 ns;
    report "wires = " & image(wires);
    first <= false;
    wait for 1 ns;
    report "wires = " & image(wires);
    wait;
  end process;
end architecture;
