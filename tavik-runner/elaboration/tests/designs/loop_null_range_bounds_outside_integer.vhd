-- A null loop range whose universal bounds lie outside INTEGER fails as the loop starts.
entity tb is end;
architecture a of tb is
  type big is range 0 to 2**40;
begin
  process
    variable n : integer := 0;
  begin
    for i in big'(2**39) to 2**38 loop
      n := n + 1;
    end loop;
    for i in 10 to 5 loop
      n := n + 1;
    end loop;
    report "null ranges of their types run no iteration: " & integer'image(n);
    for i in 2**40 to 2**39 loop
      n := n + 1;
    end loop;
    report "not reached";
    wait;
  end process;
end;
