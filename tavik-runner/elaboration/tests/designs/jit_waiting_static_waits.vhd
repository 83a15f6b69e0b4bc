-- Procedures whose waits name no timeout and no signal parameter: a wait on architecture signals, a wait
-- until on one, and a wait that ends the procedure's process for good, called from a process that
-- keeps its frame.
entity tb is end;
architecture sim of tb is
  signal s, t : bit := '0';
  signal count : natural := 0;
  procedure on_global(n : natural) is
  begin
    for i in 1 to n loop
      wait on s;
      report "s changed to " & bit'image(s);
    end loop;
    wait until t = '1';
    report "t is 1";
  end procedure;
  procedure park is
  begin
    report "parking";
    wait;
  end procedure;
begin
  s <= not s after 3 ns when now < 30 ns;
  t <= '1' after 20 ns, '0' after 25 ns, '1' after 33 ns;
  process
  begin
    on_global(3);
    on_global(1);
    count <= count + 1;
    park;
    report "never";
  end process;
  process (count)
  begin
    report "count " & integer'image(count);
  end process;
end;
