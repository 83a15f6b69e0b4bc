-- A postponed process sees the values after the last delta of its time step and stops the run there
-- with a status.
entity tb is
end entity;

architecture bench of tb is
  signal s : integer := 0;
  signal seen : integer := 0;
begin
  s <= 1 after 1 ns, 2 after 2 ns, 3 after 3 ns;

  check : postponed process (s)
  begin
    report "postponed sees " & integer'image(s) & " at " & time'image(now);
    if s = 2 then
      std.env.stop(4);
    end if;
  end process;

  follow : process (s)
  begin
    seen <= s;
  end process;

  late : process (seen)
  begin
    report "seen " & integer'image(seen) & " at " & time'image(now);
  end process;
end architecture;
