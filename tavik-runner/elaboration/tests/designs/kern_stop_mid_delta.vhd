-- std.env.stop in the middle of a time step ends the run: no later delta and no later time runs.
entity tb is
end entity;

architecture bench of tb is
  signal s : integer := 0;
begin
  count : process (s)
  begin
    report "s = " & integer'image(s) & " at " & time'image(now);
    if s < 5 then
      s <= s + 1 after 0 ns;
    end if;
    if s = 3 then
      std.env.stop(0);
    end if;
  end process;

  later : process
  begin
    wait for 1 ns;
    report "must not run";
    wait;
  end process;
end architecture;
