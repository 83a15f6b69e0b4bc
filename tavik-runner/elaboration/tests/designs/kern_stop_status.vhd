-- std.env.finish with a status in a delta ends the run at once with that status.
entity tb is
end entity;

architecture bench of tb is
  signal s : integer := 0;
begin
  count : process (s)
  begin
    if s < 3 then
      s <= s + 1;
    else
      report "finishing at delta value " & integer'image(s);
      std.env.finish(2);
      report "not reached";
    end if;
  end process;

  also : process (s)
  begin
    report "also sees " & integer'image(s);
  end process;
end architecture;
