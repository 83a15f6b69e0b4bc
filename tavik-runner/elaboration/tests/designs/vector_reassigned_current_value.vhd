library ieee;
use ieee.std_logic_1164.all;
entity tb is
end entity tb;
architecture test of tb is
  signal s : std_logic_vector(3 downto 0) := "0000";
  signal b : std_logic_vector(1 downto 0) bus := "00";
begin
  process is
  begin
    -- A multi-element waveform leaves every driver with an emptied queue once it has matured.
    s <= "0001", "0011" after 1 ns, "0111" after 2 ns;
    wait for 3 ns;
    s <= s;
    wait for 0 ns;
    report "after reassignment: " & to_string(s) & " last event " & time'image(s'last_event);
    -- Reassigning the current value drops what was pending.
    s <= "1111" after 5 ns;
    s <= s;
    wait for 10 ns;
    report "pending dropped: " & to_string(s);
    -- Only some elements change: the others keep their value and stay quiet.
    s <= s(2 downto 0) & s(3);
    wait for 1 ns;
    s <= s(2 downto 0) & s(3);
    wait for 1 ns;
    report "rotated twice: " & to_string(s);
    -- A disconnected driver takes its old value back as a transaction, not as an elided one.
    b <= null;
    wait for 1 ns;
    report "disconnected: " & to_string(b);
    b <= "00";
    wait for 0 ns;
    report "reconnected: " & to_string(b);
    wait;
  end process;
end architecture test;
