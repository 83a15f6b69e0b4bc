-- Generic defaults computed from earlier generics, with open, positional and named actuals mixed.
library ieee; use ieee.std_logic_1164.all;
entity e is generic (A : integer := 1; B : integer := A + 1; C : integer := A * B); port (o : out integer); end;
architecture x of e is begin o <= A * 100 + B * 10 + C; end;
entity tb is end;
architecture s of tb is
  signal o1, o2, o3, o4 : integer;
  constant K : integer := 3;
begin
  u1 : entity work.e generic map (open, 3) port map (o1);
  u2 : entity work.e generic map (2) port map (o2);
  u3 : entity work.e generic map (A => K, C => open) port map (o => o3);
  u4 : entity work.e generic map (K - 1, B => open, C => K ** 2) port map (o => o4);
  process begin wait for 1 ns; report integer'image(o1) & " " & integer'image(o2) & " " & integer'image(o3) & " " & integer'image(o4); wait; end process;
end;
