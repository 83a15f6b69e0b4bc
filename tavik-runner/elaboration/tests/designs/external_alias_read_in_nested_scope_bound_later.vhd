-- Aliases of an external name and of its 'STABLE, declared in the architecture, whose object an instance
-- inside a block elaborates later; the block and a generate in it declare signals of their own, and their
-- processes read both aliases, as does a process of the architecture.
entity sub is
end entity;
architecture a of sub is
  signal t : bit := '1';
  signal s : bit := '0';
begin
  s <= '1' after 2 ns;
end architecture;

entity tb is
end entity;
architecture a of tb is
  signal k1, k2, k3 : bit := '1';
  alias xs is <<signal .tb.b.u.s : bit>>;
  alias st is <<signal .tb.b.u.s : bit>>'stable(1 ns);
begin
  b : block
    signal j1, j2 : bit := '1';
  begin
    u : entity work.sub;
    p : process
    begin
      for step in 1 to 3 loop
        wait for 1.25 ns;
        report "b xs=" & bit'image(xs) & " st=" & boolean'image(st) & " j1=" & bit'image(j1);
      end loop;
      wait;
    end process;
    g : for i in 0 to 1 generate
      signal h : bit := '1';
    begin
      process
      begin
        for step in 1 to 3 loop
          wait for 1.25 ns;
          report "g" & integer'image(i) & " xs=" & bit'image(xs) & " st=" & boolean'image(st) & " h=" &
            bit'image(h);
        end loop;
        wait;
      end process;
    end generate;
  end block;
  q : process
  begin
    for step in 1 to 3 loop
      wait for 1.25 ns;
      report "top xs=" & bit'image(xs) & " st=" & boolean'image(st) & " k1=" & bit'image(k1);
    end loop;
    wait;
  end process;
end architecture;
