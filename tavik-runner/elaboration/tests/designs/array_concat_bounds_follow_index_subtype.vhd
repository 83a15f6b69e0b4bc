entity tb is end;
architecture a of tb is
  type iv is array (integer range <>) of bit;
  subtype ix is natural range 10 downto 0;
  type dv is array (ix range <>) of bit;
begin
  process
    variable a : iv(7 downto 4) := "1010";
    variable b : iv(2 to 3) := "01";
    variable x : dv(5 downto 3) := "110";
    variable r : iv(0 to 5);
  begin
    r := a & b;
    report "r " & to_string(r);
    wait;
  end process;
  process
    variable x : dv(5 downto 3) := "110";
    constant y : dv := x & x;
    constant z : dv := x & '1';
  begin
    report "y " & to_string(y) & " " & integer'image(y'left) & " " & integer'image(y'right) & " " & boolean'image(y'ascending);
    report "z " & to_string(z) & " " & integer'image(z'left) & " " & integer'image(z'right);
    wait;
  end process;
end;
