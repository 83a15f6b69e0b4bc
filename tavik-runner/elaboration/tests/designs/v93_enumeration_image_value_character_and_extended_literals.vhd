entity tb is
end tb;
architecture a of tb is
  type mixed is ('a', 'B', Idle, \Ext Id\, ''');
  signal s : mixed := 'a';
begin
  process
  begin
    for m in mixed loop
      report mixed'image(m) & " pos " & integer'image(mixed'pos(m)) & " back " & mixed'image(mixed'value(mixed'image(m)));
    end loop;
    report mixed'image(mixed'value("  idle  "));
    report mixed'image(mixed'value("\Ext Id\"));
    report time'image(1500 ms) & " " & time'image(now + 3 us) & " " & real'image(2.5e-3);
    s <= Idle after 1 ns, \Ext Id\ after 2 ns;
    wait on s;
    report "s=" & mixed'image(s) & " at " & time'image(now);
    wait on s;
    report "s=" & mixed'image(s) & " at " & time'image(now);
    report mixed'image(mixed'value("nope"));
    wait;
  end process;
end a;
