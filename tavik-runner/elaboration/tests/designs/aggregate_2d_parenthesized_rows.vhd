entity tb is end entity;
architecture sim of tb is
  type mat is array (0 to 1, 0 to 2) of character;
  type bmat is array (natural range <>, natural range <>) of bit;
  type cube is array (0 to 1, 0 to 1, 0 to 1) of character;
  signal s : bmat(0 to 1, 7 downto 0) := ((x"A5"), (b"0000_1111"));
  constant c3 : cube := ((("ab"), "cd"), (("ef"), ("gh")));
begin
  process
    variable m : mat;
    variable row : string(1 to 3) := "xyz";
  begin
    m := (("abc"), ("def"));
    report m(0,0) & m(1,2);
    m := (0 => ("ghi"), 1 => "jkl");
    report m(0,1) & m(1,1);
    for i in 7 downto 0 loop
      report bit'image(s(0, i)) & bit'image(s(1, i));
    end loop;
    report c3(0,0,1) & c3(0,1,0) & c3(1,0,0) & c3(1,1,1);
    wait;
  end process;
end architecture;
