-- Aggregates over an enumeration index start at its first value or span their choices.
entity tb is end;
architecture a of tb is
  type t is (a, b, c, d);
  type arr is array (t range <>) of integer;
  constant x : arr := (d | c => 0);
  constant y : arr := (1, 2, 3);
begin
  process begin
    report t'image(x'left) & " " & t'image(x'right) & " " & boolean'image(x'ascending);
    report t'image(y'left) & " " & t'image(y'right);
    wait;
  end process;
end;
