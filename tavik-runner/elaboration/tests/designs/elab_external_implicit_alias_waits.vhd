-- Waits on aliases of implicit signals of external names whose objects an instance after the waiting
-- process's region elaborates: an alias in a block and one of the architecture read by a process of a
-- nested block, in a sensitivity list, a wait on and a wait until 'EVENT; 'STABLE, 'QUIET(T),
-- 'DELAYED(T) of a port and 'TRANSACTION, in two instances of an entity and in the blocks of a generate.
entity counter is
  port (o : out integer := 0);
end entity;
architecture a of counter is
  signal c : integer := 0;
begin
  process
  begin
    for n in 1 to 3 loop
      wait for 10 ns;
      c <= c + 1;
      o <= n * 3;
    end loop;
    wait;
  end process;
end architecture;

entity wrap is
  generic (w : integer);
end entity;
architecture a of wrap is
  alias quiet is <<signal u.c : integer>>'quiet(2 ns);
begin
  b : block
    alias stable is <<signal ^.u.c : integer>>'stable;
  begin
    sens : process (stable)
    begin
      report "w" & integer'image(w) & " stable " & boolean'image(stable);
    end process;
    inner : block
      alias late is <<signal .tb.w1.u.o : integer>>'delayed(3 ns);
    begin
      until_event : process
      begin
        wait until quiet'event;
        report "w" & integer'image(w) & " quiet " & boolean'image(quiet);
      end process;
      on_late : process
      begin
        wait on late;
        report "w" & integer'image(w) & " delayed o " & integer'image(late);
      end process;
    end block;
  end block;
  u : entity work.counter;
end architecture;

entity tb is
end entity;
architecture a of tb is
begin
  w1 : entity work.wrap generic map (1);
  g : for i in 2 to 3 generate
    alias tr is <<signal u.c : integer>>'transaction;
  begin
    b : block
    begin
      process (tr)
      begin
        report "g" & integer'image(i) & " transaction " & bit'image(tr);
      end process;
    end block;
    u : entity work.counter;
  end generate;
  w4 : entity work.wrap generic map (4);
end architecture;
