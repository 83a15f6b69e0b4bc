-- S'DELAYED(0 ns) follows S one delta cycle later, and S'DELAYED(T) keeps a value that S held for exactly T.
entity tb is
end entity;

architecture sim of tb is
  signal s : bit;
  signal n : integer;
begin
  s <= transport '1', '0' after 5 ns;
  n <= 5 after 2 ns, 1 after 3 ns, 8 after 5 ns;

  process
  begin
    wait on s'delayed(0 ns);
    report "delayed 0: " & bit'image(s'delayed(0 ns)) & " at " & time'image(now) & " s " & bit'image(s);
    wait on s'delayed(0 ns);
    report "delayed 0: " & bit'image(s'delayed(0 ns)) & " at " & time'image(now) & " s " & bit'image(s);
    wait;
  end process;

  process
  begin
    for i in 1 to 4 loop
      wait on n'delayed(1 ns);
      report "delayed 1 ns: " & integer'image(n'delayed(1 ns)) & " at " & time'image(now);
    end loop;
    wait;
  end process;
end architecture;
