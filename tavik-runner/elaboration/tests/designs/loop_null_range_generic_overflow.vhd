-- A null loop range whose bound computed from a generic overflows INTEGER fails as the loop starts.
entity sub is
  generic (k : integer := integer'high);
end;
architecture a of sub is
begin
  process
    variable n : integer := 0;
  begin
    for i in k - 1 to k - 2 loop
      n := n + 1;
    end loop;
    report "first loop: " & integer'image(n);
    for i in k + 1 to integer'low loop
      n := n + 1;
    end loop;
    report "not reached";
    wait;
  end process;
end;
entity tb is end;
architecture a of tb is
begin
  u : entity work.sub;
end;
