entity tb is end;
architecture a of tb is
begin
  process
    variable a : bit_vector(3 downto 0) := "1010";
    variable b : bit_vector(0 to 3) := "1010";
    variable c : bit_vector(1 to 5) := "10100";
    variable n : bit_vector(1 to 0);
    variable iv1 : integer_vector(0 to 2) := (1, 2, 3);
    variable iv2 : integer_vector(5 downto 4) := (1, 3);
  begin
    report "eq " & boolean'image(a = b) & " lt " & boolean'image(a < c) & " gt " & boolean'image(c > a);
    report "null lt " & boolean'image(n < a) & " null eq " & boolean'image(n = a(3 downto 4));
    report "iv lt " & boolean'image(iv1 < iv2) & " iv ge " & boolean'image(iv2 >= iv1);
    report "str " & boolean'image(string'("abc") < "abd") & boolean'image(string'("ab") < "abc") & boolean'image(string'("b") > "abc");
    wait;
  end process;
end;
