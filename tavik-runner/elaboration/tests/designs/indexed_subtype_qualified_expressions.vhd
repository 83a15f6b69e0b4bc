-- Qualified expressions whose type mark is 'SUBTYPE or 'ELEMENT of an array element.
entity tb is end;
architecture a of tb is
  type arr is array (natural range <>) of integer;
  type mat is array (natural range <>) of bit_vector(3 downto 0);
begin
  process
    variable a : arr(0 to 7) := (others => 3);
    variable m : mat(0 to 1) := (others => "0000");
  begin
    report integer'image(a(0)'subtype'(5));
    report to_string(m(1)'subtype'("1010"));
    report to_string(m(0)'element'('1'));
    wait;
  end process;
end;
