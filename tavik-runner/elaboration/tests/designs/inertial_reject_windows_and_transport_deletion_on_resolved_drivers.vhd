library ieee; use ieee.std_logic_1164.all;
entity tb is end;
architecture a of tb is
  signal s1, s2, s3, s4, s5 : std_logic := '0';
  signal r : std_logic;
begin
  p: process begin
    s1 <= '1' after 5 ns;
    s2 <= transport '1' after 5 ns;
    s3 <= reject 0 ns inertial '1' after 5 ns;
    s4 <= '1' after 2 ns, '0' after 4 ns, '1' after 6 ns, '0' after 8 ns;
    s5 <= transport 'H' after 3 ns, 'L' after 6 ns;
    wait for 1 ns;
    s1 <= '1' after 5 ns;                          -- same value: the earlier transaction survives
    s2 <= transport '0' after 2 ns;                -- deletes the later one
    s3 <= reject 2 ns inertial '0' after 2 ns;     -- new '0' at 3 ns, old '1' at 5 ns is after: deleted
    s4 <= reject 4 ns inertial '0' after 6 ns;     -- window [3,7): '1' at 6 deleted? '0' at 4 kept (same value)
    s5 <= reject 1 ns inertial 'L' after 4 ns;     -- window [4,5): 'H' at 3 outside; 'L' at 6 deleted (after)
    wait;
  end process;
  r <= s1;
  r <= s5;
  mon: process (s1, s2, s3, s4, s5, r) begin
    report time'image(now) & " " & std_logic'image(s1) & std_logic'image(s2) & std_logic'image(s3) & std_logic'image(s4) & std_logic'image(s5) & " r=" & std_logic'image(r);
  end process;
end;
