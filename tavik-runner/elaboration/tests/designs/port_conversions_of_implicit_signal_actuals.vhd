-- A conversion function or a type conversion of an implicit signal in the actual of an in port converts
-- the signal's values as the port reads them: the port holds the converted initial value from time 0 and
-- follows each change in the same cycle as the implicit signal.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity reader is
  port (level : in natural; flag : in bit; word : in unsigned(3 downto 0); count : in integer);
end entity;
architecture a of reader is
begin
  process (level, flag, word, count)
  begin
    report "level=" & integer'image(level) & " flag=" & bit'image(flag) & " word=" & to_string(word) & " count=" &
      integer'image(count) & " at " & time'image(now);
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is end entity;
architecture a of tb is
  function to_level(v : std_logic_vector) return natural is
  begin
    return to_integer(unsigned(v));
  end function;
  function to_flag(b : boolean) return bit is
  begin
    if b then return '1'; else return '0'; end if;
  end function;
  function doubled(i : integer) return integer is
  begin
    return 2 * i;
  end function;
  signal v : std_logic_vector(3 downto 0) := "0011";
  signal n : integer := 5;
begin
  u : entity work.reader
    port map (level => to_level(v'delayed(1 ns)), flag => to_flag(v'stable(2 ns)),
              word => unsigned(v'delayed(2 ns)), count => doubled(n'delayed(1 ns)));
  process
  begin
    wait for 1 ns;
    v <= "1001";
    n <= 7;
    wait;
  end process;
end architecture;
