package nibbles is
  type nibble_array is array (natural range <>) of bit_vector(3 downto 0);
  function wired_or(values : nibble_array) return bit_vector;
  subtype rnibble is wired_or bit_vector(3 downto 0);
end package;

package body nibbles is
  function wired_or(values : nibble_array) return bit_vector is
    variable result : bit_vector(3 downto 0) := "0000";
  begin
    for i in values'range loop
      result := result or values(i);
    end loop;
    return result;
  end function;
end package body;

use work.nibbles.all;

entity driver is
  generic (value : bit_vector(3 downto 0); delay : time);
  port (q : out rnibble);
end entity;

architecture rtl of driver is
begin
  process
  begin
    q <= "0000";
    wait for delay;
    q <= value;
    wait;
  end process;
end architecture;

use work.nibbles.all;

entity tb is
end entity;

architecture sim of tb is
  signal bus_value : rnibble;
begin
  u1 : entity work.driver generic map ("0001", 1 ns) port map (q => bus_value);
  u2 : entity work.driver generic map ("0100", 2 ns) port map (q => bus_value);

  local : process
  begin
    bus_value <= "0000";
    wait for 3 ns;
    bus_value <= "1000";
    wait;
  end process;

  monitor : process (bus_value)
  begin
    report "bus_value = " & to_string(bus_value) & " at " & time'image(now);
  end process;
end architecture;
