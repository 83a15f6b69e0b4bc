-- An out port read back through a conversion on the formal, and two conditional drivers of a resolved
-- vector, the first rejecting a pulse that the second one's change cuts short.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity conv is
  port (o : out unsigned(3 downto 0); i : in integer);
end entity;

architecture rtl of conv is
begin
  o <= to_unsigned(i, 4) after 1 ns;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture bench of tb is
  signal num : integer := 0;
  signal bits : std_logic_vector(3 downto 0);
  signal shared_v : std_logic_vector(3 downto 0);
begin
  dut : entity work.conv port map (std_logic_vector(o) => bits, i => num);

  shared_v <= reject 1 ns inertial "0011" after 2 ns when num = 1 else "ZZZZ" after 1 ns;
  shared_v <= "LLHH" after 1 ns when num = 2 else "ZZZZ" after 1 ns;

  stimulus : process
  begin
    num <= 1;
    wait for 1500 ps;
    num <= 2;
    wait for 3 ns;
    num <= 5;
    wait for 5 ns;
    report "bits " & to_string(bits) & " last_value " & to_string(bits'last_value) & " last_event "
      & time'image(bits'last_event);
    wait;
  end process;

  watch : process (bits, shared_v)
  begin
    report "bits " & to_string(bits) & " shared " & to_string(shared_v) & " at " & time'image(now);
  end process;

  tx : process
  begin
    wait on bits'transaction;
    report "bits transaction at " & time'image(now);
  end process;
end architecture;
