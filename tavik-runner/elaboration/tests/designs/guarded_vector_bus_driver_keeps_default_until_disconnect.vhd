-- A guarded assignment whose guard is false at the start keeps the signal's default on its driver until
-- the disconnection delay has passed; other drivers resolve against it meanwhile.
library ieee; use ieee.std_logic_1164.all;
entity tb is end;
architecture a of tb is
  signal s : std_logic_vector(3 downto 0) bus;
  signal g : boolean := false;
  disconnect s : std_logic_vector after 3 ns;
begin
  blk: block (g)
  begin
    s <= guarded "1010";
  end block;
  p: process begin
    s <= "ZZZZ";
    wait for 1 ns;
    s <= "Z0ZZ" after 1 ns, null after 4 ns, "ZZZ1" after 6 ns;
    wait for 10 ns;
    g <= true;
    wait for 1 ns;
    s <= null;
    wait for 2 ns;
    g <= false;
    wait;
  end process;
  mon: process (s) begin
    report time'image(now) & " s=" & to_string(s);
  end process;
end;
