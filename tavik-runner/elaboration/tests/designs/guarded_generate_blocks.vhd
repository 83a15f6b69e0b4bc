entity tb is generic (LIMIT : integer := 2); end;
architecture a of tb is
  signal sel : integer := 0;
  type ints is array (0 to 3) of integer;
  signal q : ints := (others => -1);
  constant OFFSET : integer := 10;
begin
  g : for i in 0 to 3 generate
    b : block (sel = i and i <= LIMIT)
    begin
      q(i) <= guarded sel + OFFSET;
    end block;
  end generate;
  process begin
    for k in 0 to 3 loop
      sel <= k; wait for 1 ns;
    end loop;
    report integer'image(q(0)) & " " & integer'image(q(1)) & " " & integer'image(q(2)) & " " & integer'image(q(3));
    wait;
  end process;
end;
