entity tb is
  generic (n : natural := 4);
end;
architecture a of tb is
  signal s : natural range 0 to 2**n - 1 := 3;
  alias al is s;
  alias al2 : s'subtype is s;
begin
  process begin
    report "al " & integer'image(al'subtype'high) & " al2 " & integer'image(al2'subtype'high)
      & " n " & integer'image(n'subtype'high);
    wait;
  end process;
end;
