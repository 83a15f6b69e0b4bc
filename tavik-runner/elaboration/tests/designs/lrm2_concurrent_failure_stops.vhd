entity tb is
end entity tb;

architecture sim of tb is
  signal level : natural := 0;
begin
  level <= 1 after 5 ns, 2 after 10 ns, 3 after 15 ns;
  assert level /= 2 report "level 2 is fatal" severity failure;
  process (level)
  begin
    if level /= 2 then
      report "level " & integer'image(level);
    end if;
  end process;
end architecture sim;
