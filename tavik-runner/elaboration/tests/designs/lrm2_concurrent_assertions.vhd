entity tb is
end entity tb;

architecture sim of tb is
  signal count : integer := 0;
  signal ready : boolean := true;
begin
  assert count < 3 report "count reached " & integer'image(count) severity warning;
  checker : assert ready or count = 0 report "not ready" severity error;
  assert count /= 2;

  process
  begin
    for i in 1 to 4 loop
      wait for 10 ns;
      count <= i;
    end loop;
    wait for 5 ns;
    ready <= false;
    wait for 10 ns;
    report "done";
    wait;
  end process;
end architecture sim;
