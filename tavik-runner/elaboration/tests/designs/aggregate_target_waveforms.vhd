-- Waveforms of several elements on aggregate targets: each element of the target gets its part of every
-- value, at every delay, with the statement's delay mechanism.
library ieee;
use ieee.std_logic_1164.all;
entity tb is end;
architecture sim of tb is
  signal c : std_logic := '0';
  signal s : std_logic_vector(2 downto 0) := "000";
  signal hi, lo : std_logic_vector(1 downto 0) := "00";
begin
  (c, s) <= std_logic_vector'("1010"), "0101" after 2 ns, "1111" after 4 ns;
  process
  begin
    (hi, lo) <= transport std_logic_vector'("1100") after 1 ns, "0011" after 3 ns;
    for i in 1 to 5 loop
      wait for 1 ns;
      report "c=" & std_logic'image(c) & " s=" & to_string(s) & " hi=" & to_string(hi) & " lo=" &
        to_string(lo);
    end loop;
    wait;
  end process;
end;
