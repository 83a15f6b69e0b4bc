entity tb is
end entity tb;

architecture sim of tb is
  signal s : natural := 0;
begin
  driver : process
  begin
    for i in 1 to 3 loop
      s <= i;
      wait for 0 ns;
      s <= i * 10;
      wait for 5 ns;
    end loop;
    wait;
  end process;

  observer : postponed process
  begin
    wait on s;
    report "postponed sees " & integer'image(s) & " at " & time'image(now);
    assert s mod 10 = 0 report "an intermediate delta value was seen";
  end process;
end architecture sim;
