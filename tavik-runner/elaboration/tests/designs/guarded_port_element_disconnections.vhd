-- A bus port whose elements the architecture disconnects after delays of
-- their own: a guarded assignment inside the driving entity drives the
-- whole port, and the bench sees each element let go at its time while a
-- weak pull-up holds the bus.
library ieee; use ieee.std_logic_1164.all;
entity drv is
  port (en : in boolean; b : inout std_logic_vector(2 downto 0) bus);
end;
architecture rtl of drv is
  disconnect b(2) : std_logic after 2 ns;
  disconnect b(0) : std_logic after 4 ns;
begin
  blk: block (en) begin
    b <= guarded "010";
  end block;
end;

library ieee; use ieee.std_logic_1164.all;
entity tb is end;
architecture a of tb is
  signal bus_lines : std_logic_vector(2 downto 0);
  signal en : boolean := true;
begin
  pull: bus_lines <= "HHH";
  u: entity work.drv port map (en => en, b => bus_lines);
  process begin
    wait for 1 ns;
    report time'image(now) & " bus=" & to_string(bus_lines);
    en <= false;
    for i in 1 to 5 loop
      wait for 1 ns;
      report time'image(now) & " bus=" & to_string(bus_lines);
    end loop;
    wait;
  end process;
end;
