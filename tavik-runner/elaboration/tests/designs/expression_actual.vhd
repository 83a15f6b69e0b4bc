entity watcher is
  port (both : in boolean; level : in integer);
end entity watcher;

architecture rtl of watcher is
begin
  process (both, level)
  begin
    report "both = " & boolean'image(both) & ", level = " & integer'image(level);
  end process;
end architecture rtl;

entity tb is
end entity tb;

architecture sim of tb is
  signal a, b : boolean := false;
  signal n : integer := 1;
begin
  u : entity work.watcher port map (both => a and b, level => n * 2 + 1);

  stimulus : process
  begin
    wait for 1 ns;
    a <= true;
    wait for 1 ns;
    b <= true;
    n <= 5;
    wait for 1 ns;
    a <= false;
    wait;
  end process;
end architecture sim;
