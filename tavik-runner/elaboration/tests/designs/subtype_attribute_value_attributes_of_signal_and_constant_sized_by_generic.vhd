entity tb is
  generic (n : natural := 4);
end;
architecture a of tb is
  signal s : natural range 0 to 2**n - 1 := 3;
  constant c : integer range -n to n := 1;
begin
  process begin
    report "succ " & integer'image(s'subtype'succ(s));
    report "pred " & integer'image(c'subtype'pred(c));
    report "val " & integer'image(s'subtype'val(5));
    report "pos " & integer'image(s'subtype'pos(6));
    report "image " & s'subtype'image(s);
    report "value " & integer'image(s'subtype'value("7"));
    report "rightof " & integer'image(c'subtype'rightof(c));
    report "succ high " & integer'image(s'subtype'succ(15));
    wait;
  end process;
end;
