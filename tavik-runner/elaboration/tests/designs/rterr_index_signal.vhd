entity tb is
end entity tb;

architecture sim of tb is
  signal bits : bit_vector(0 to 3);
begin
  process
    variable i : integer := 0;
  begin
    for k in 1 to 5 loop
      bits(i) <= '1';
      i := i + 1;
      wait for 1 ns;
    end loop;
    report "not reached";
    wait;
  end process;
end architecture sim;
