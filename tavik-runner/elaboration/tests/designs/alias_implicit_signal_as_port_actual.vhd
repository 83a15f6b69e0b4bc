entity sink is
  port (q : in boolean);
end entity;
architecture rtl of sink is
begin
  process (q) begin report "sink q=" & boolean'image(q) & " at " & time'image(now); end process;
end architecture;

entity tb is end;
architecture a of tb is
  signal s : bit := '0';
  alias st is s'stable(1 ns);
begin
  s <= '1' after 2 ns, '0' after 6 ns;
  u : entity work.sink port map (q => st);
  v : entity work.sink port map (q => s'stable(1 ns));
end;
