entity tb is
  generic (depth : integer := 5);
end;
architecture a of tb is
  impure function log2(n : integer) return natural is
    variable r : natural := 0;
    variable v : integer := 1;
  begin
    if n <= 0 then
      report "log2 of non-positive " & integer'image(n) severity error;
      return 0;
    end if;
    while v < n loop
      v := v * 2; r := r + 1;
    end loop;
    return r;
  end;
  constant bits : natural := log2(depth);
  signal ptr : natural range 0 to 2**bits - 1 := 0;
begin
  process begin
    report "depth=" & integer'image(depth) & " bits=" & integer'image(bits) & " ptr'high=" & integer'image(ptr'subtype'high);
    wait;
  end process;
end;
