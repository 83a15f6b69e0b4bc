-- Conversions into subtypes that constrain some index ranges and leave others open: the ranges the subtype
-- gives are the result's, the others the operand's; elements it constrains take its element subtype, with
-- the lengths checked (rows of two into rows of three fail).
entity tb is end;
architecture a of tb is
  type small is range -100 to 100;
  type ints is array (natural range <>) of integer;
  type ints2 is array (natural range <>) of integer;
  type smalls is array (natural range <>) of small;
  type irows is array (natural range <>) of ints;
  type irows2 is array (natural range <>) of ints2;
  type srows is array (natural range <>) of smalls;
  type fixed_rows is array (natural range <>) of ints2(1 to 3);
  subtype top_given is srows(5 to 6);
  subtype top_given2 is irows2(5 to 6);
  subtype inner_given is srows(open)(3 downto 1);
begin
  process
    variable ir : irows(0 to 1)(0 to 2) := ((1, 2, 3), (4, 5, 6));
    variable short : irows(0 to 1)(0 to 1) := ((1, 2), (3, 4));
    constant c : srows := top_given(ir);
    constant d : irows2 := top_given2(ir);
    constant e : srows := inner_given(ir);
    constant f : fixed_rows := fixed_rows(ir);
    variable sr : srows(0 to 1)(3 downto 1);
  begin
    report integer'image(c'left) & " " & small'image(c(6)(2)) & " " & integer'image(c(6)'left);
    report integer'image(d'left) & " " & integer'image(d(6)(2));
    report integer'image(e'left) & " " & integer'image(e(1)'left) & " " & small'image(e(1)(3));
    report integer'image(f(1)'left) & " " & integer'image(f(1)(1));
    sr := inner_given(short);
    report "not reached";
    wait;
  end process;
end;
