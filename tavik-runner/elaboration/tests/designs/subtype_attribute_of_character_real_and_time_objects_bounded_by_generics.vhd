entity tb is
  generic (last : character := 'f'; top : real := 2.5);
end;
architecture a of tb is
  signal c : character range 'a' to last := 'b';
  signal r : real range 0.0 to top := 1.0;
  constant t : time range 0 ns to 10 ns * character'pos(last) := 1 ns;
begin
  process begin
    report "c " & character'image(c'subtype'high) & " " & character'image(c'subtype'succ(c))
      & " " & c'subtype'image(c'subtype'low);
    report "r " & real'image(r'subtype'high) & " t " & time'image(t'subtype'high);
    wait;
  end process;
end;
