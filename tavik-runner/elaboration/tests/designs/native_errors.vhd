entity tb is
end entity tb;

architecture sim of tb is
  signal total : integer := 0;
begin
  summing : process
    variable acc : integer := 0;
    variable batch : integer := 0;
    variable steps : natural range 0 to 100 := 0;
  begin
    for i in 1 to 1000 loop
      acc := acc + i;
      batch := batch + 1;
      if batch = 25 then
        batch := 0;
        total <= acc;
        wait for 1 ns;
        report "total " & integer'image(total);
      end if;
      steps := steps + 1;
    end loop;
    report "not reached";
    wait;
  end process;
end architecture sim;
