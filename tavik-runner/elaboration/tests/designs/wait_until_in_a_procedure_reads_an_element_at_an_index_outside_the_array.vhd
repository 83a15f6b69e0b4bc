library ieee; use ieee.std_logic_1164.all;
package waits is
  type mem_t is array (0 to 3) of std_logic;
  procedure wait_for_bit(signal mem : in mem_t; signal idx : in integer);
end;
package body waits is
  procedure wait_for_bit(signal mem : in mem_t; signal idx : in integer) is
  begin
    wait until idx <= 3 and mem(idx) = '1';
    report "bit " & integer'image(idx) & " is set at " & time'image(now);
  end;
end;
library ieee; use ieee.std_logic_1164.all;
use work.waits.all;
entity tb is end;
architecture a of tb is
  signal mem : mem_t := "0000";
  signal idx : integer := 9;
begin
  w: process begin
    wait_for_bit(mem, idx);
    wait until idx <= 3 and mem(idx) = '0';
    report "cleared at " & time'image(now);
    wait;
  end process;
  process begin
    wait for 1 ns; mem(1) <= '1';
    wait for 1 ns; idx <= 1;
    wait for 1 ns; mem(1) <= '0';
    wait;
  end process;
end;
