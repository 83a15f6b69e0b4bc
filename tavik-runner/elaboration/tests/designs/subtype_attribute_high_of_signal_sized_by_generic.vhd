entity tb is
  generic (n : natural := 4);
end;
architecture a of tb is
  signal s : natural range 0 to 2**n - 1 := 0;
begin
  process
    variable v : integer range -n to n;
  begin
    report "s high " & integer'image(s'subtype'high);
    report "v low " & integer'image(v'subtype'low);
    wait;
  end process;
end;
