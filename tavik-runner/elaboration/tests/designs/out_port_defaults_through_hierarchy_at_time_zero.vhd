-- Out ports with defaults through two levels of hierarchy: at time 0 each actual shows the innermost
-- driver's initial value, and an out port without a driver shows its own default.
library ieee; use ieee.std_logic_1164.all;
entity leaf is port (o : out std_logic := '0'; n : out integer := 5); end;
architecture a of leaf is begin
  process begin report "leaf o=" & std_logic'image(o) & " n=" & integer'image(n); wait for 1 ns; o <= '1'; n <= 6; wait; end process;
end;
library ieee; use ieee.std_logic_1164.all;
entity mid is port (o2 : out std_logic := 'H'; n2 : out integer := 50; spare : out std_logic := 'W'); end;
architecture a of mid is begin
  l : entity work.leaf port map (o => o2, n => n2);
  process begin report "mid o2=" & std_logic'image(o2) & " n2=" & integer'image(n2) & " spare=" & std_logic'image(spare); wait; end process;
end;
library ieee; use ieee.std_logic_1164.all;
entity tb is end;
architecture s of tb is signal s : std_logic := 'Z'; signal n : integer := 500; signal sp : std_logic := '-'; begin
  m : entity work.mid port map (s, n, sp);
  process begin
    report "tb s=" & std_logic'image(s) & " n=" & integer'image(n) & " sp=" & std_logic'image(sp);
    wait for 2 ns; report "tb s=" & std_logic'image(s) & " n=" & integer'image(n); wait;
  end process;
end;
