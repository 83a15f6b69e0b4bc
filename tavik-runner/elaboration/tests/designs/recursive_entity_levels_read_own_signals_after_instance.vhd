-- A recursive entity 90 levels deep whose statements after the recursive instance read the level's own
-- signals: each level must see its own signal, not the one of the instance it holds.
entity node is
  generic (d : natural);
  port (i : in natural; o : out natural);
end entity node;

architecture chain of node is
  signal m : natural := 0;
  signal local : natural := d;
begin
  deeper : if d > 0 generate
    u : entity work.node generic map (d => d - 1) port map (i => i, o => m);
  end generate;
  leaf : if d = 0 generate
    m <= i;
  end generate;
  o <= m + local;
  show : process is
  begin
    wait for 1 ns;
    if d mod 30 = 0 then
      report "level " & integer'image(d) & " m " & integer'image(m) & " local " & integer'image(local) & " o "
        & integer'image(o);
    end if;
    wait;
  end process;
end architecture chain;

entity tb is
end entity tb;

architecture bench of tb is
  signal i, o : natural := 0;
begin
  top : entity work.node generic map (d => 90) port map (i => i, o => o);
  process is
  begin
    i <= 1000;
    wait for 2 ns;
    report "o " & integer'image(o);
    assert o = 1000 + 90 * 91 / 2;
    wait;
  end process;
end architecture bench;
