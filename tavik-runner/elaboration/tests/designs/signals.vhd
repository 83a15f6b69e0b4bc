entity tb is
end entity tb;

architecture sim of tb is
  signal done : boolean := false;
  signal level : integer := 0;
  signal b : bit := '0';
begin
  stimulus : process
  begin
    level <= 7 after 3 ns, 9 after 8 ns;
    b <= '1' after 4 ns;
    done <= true after 5 ns;
    wait;
  end process;

  watcher : process
  begin
    wait on done;
    if done then
      report "done rose";
    end if;
    wait until done for 20 ns;
    report "timed out";
    wait;
  end process;

  follower : process (level, b)
  begin
    report "woken";
  end process;
end architecture sim;
