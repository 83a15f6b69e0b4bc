-- A bidirectional vector port converted on both sides: a function of the formal towards the resolved bus
-- and a function of the bus towards the formal, with external drivers on the same bus.
library ieee; use ieee.std_logic_1164.all;
package conv is
  type bit4 is array (3 downto 0) of bit;
  function to_b(s : std_logic_vector) return bit4;
  function to_s(b : bit4) return std_logic_vector;
end;
package body conv is
  function to_b(s : std_logic_vector) return bit4 is variable r : bit4; begin
    for i in 0 to 3 loop if s(s'low + i) = '1' or s(s'low+i) = 'H' then r(i) := '1'; else r(i) := '0'; end if; end loop; return r; end;
  function to_s(b : bit4) return std_logic_vector is variable r : std_logic_vector(3 downto 0); begin
    for i in 0 to 3 loop if b(i) = '1' then r(i) := '1'; else r(i) := 'Z'; end if; end loop; return r; end;
end;
use work.conv.all;
entity dev is port (io : inout bit4); end;
architecture a of dev is begin
  process begin
    report "dev sees io=" & to_string(io);
    io <= "0011"; wait for 1 ns;
    report "dev sees io=" & to_string(io);
    io <= "0000"; wait;
  end process;
end;
library ieee; use ieee.std_logic_1164.all; use work.conv.all;
entity tb is end;
architecture s of tb is
  signal bus4 : std_logic_vector(3 downto 0);
begin
  u : entity work.dev port map (to_s(io) => to_b(bus4));
  bus4 <= "HHLL" after 0 ns;
  process begin
    wait for 0 ns; report "t0 bus=" & to_string(bus4);
    wait for 0 ns; report "d2 bus=" & to_string(bus4);
    wait for 1 ns; report "1ns bus=" & to_string(bus4);
    wait for 1 ns; report "2ns bus=" & to_string(bus4);
    wait;
  end process;
end;
