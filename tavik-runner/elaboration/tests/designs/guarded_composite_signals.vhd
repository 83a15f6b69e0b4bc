-- Guarded vector signals of kind bus and register: blocks whose guards turn off disconnect their drivers,
-- a disconnection specification delays that, and a process disconnects with null transactions.
library ieee;
use ieee.std_logic_1164.all;
entity tb is end;
architecture sim of tb is
  subtype nibble is std_logic_vector(3 downto 0);
  signal en_a, en_b : std_logic := '0';
  signal data_bus : nibble bus := "HHHH";
  signal held : nibble register := "0000";
  signal late : nibble bus := "HHHH";
  disconnect late : nibble after 2 ns;
  signal a, b : nibble := "0000";
  signal pooled : nibble bus;
begin
  drive_a : block (en_a = '1')
  begin
    data_bus <= guarded a;
    held <= guarded a;
    late <= guarded a;
  end block;
  drive_b : block (en_b = '1')
  begin
    data_bus <= guarded b;
    held <= guarded b;
  end block;
  releasing : process
  begin
    pooled <= "1010";
    wait for 1 ns;
    pooled <= null after 2 ns;
    wait for 3 ns;
    pooled <= "0011" after 1 ns;
    wait for 2 ns;
    pooled(3 downto 2) <= null;
    wait for 1 ns;
    pooled <= null;
    wait;
  end process;
  holding : process
  begin
    pooled <= "0000";
    wait;
  end process;
  stimulus : process
  begin
    a <= "1010";
    b <= "0101";
    wait for 1 ns;
    en_a <= '1';
    wait for 1 ns;
    en_b <= '1';
    wait for 1 ns;
    en_a <= '0';
    wait for 1 ns;
    b <= "1111";
    wait for 1 ns;
    en_b <= '0';
    wait;
  end process;
  monitor : process (data_bus, held, late, pooled)
  begin
    report "data_bus=" & to_string(data_bus) & " held=" & to_string(held) & " late=" & to_string(late) &
      " pooled=" & to_string(pooled);
  end process;
end architecture;
