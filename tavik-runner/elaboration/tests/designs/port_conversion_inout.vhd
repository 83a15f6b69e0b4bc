library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity stepper is
  port (q : inout unsigned(3 downto 0) := "0010");
end entity stepper;

architecture rtl of stepper is
begin
  process is
  begin
    for i in 1 to 3 loop
      wait for 1 ns;
      q <= q + 3;
    end loop;
    wait;
  end process;

  process (q) is
  begin
    report "q = " & to_string(q);
  end process;
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity tb;

architecture sim of tb is
  function to_nibble (value : integer) return unsigned is
  begin
    return to_unsigned(value mod 16, 4);
  end function to_nibble;
  signal level : integer := 0;
begin
  u : entity work.stepper port map (to_integer(q) => to_nibble(level));

  process is
  begin
    wait on level;
    wait for 0 ns;
    report "level = " & integer'image(level);
  end process;
end architecture sim;
