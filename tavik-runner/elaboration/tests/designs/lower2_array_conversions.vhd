-- Conversions between closely related array types with other index types and directions: an
-- unconstrained target takes the operand's bounds converted to its index type, a constrained one its own.
entity tb is
end entity;

architecture sim of tb is
  type slot is range 0 to 20;
  type by_slot is array (slot range <>) of integer;
  type by_number is array (natural range <>) of integer;
  type by_down is array (integer range <>) of integer;
  subtype four_down is by_down(3 downto 0);
  subtype three_up is by_slot(10 to 12);
  type bits is array (natural range <>) of bit;

  procedure show(name : string; v : by_number) is
  begin
    report name & " left " & integer'image(v'left) & " right " & integer'image(v'right) & " asc "
      & boolean'image(v'ascending) & " first " & integer'image(v(v'left));
  end procedure;
begin
  process
    variable c : by_slot(2 to 4) := (1, 2, 3);
    variable n : by_number(4 to 6);
    variable d : four_down := (40, 30, 20, 10);
    variable e : by_slot(0 to 3);
    variable b : bit_vector(7 downto 4) := "1001";
    variable r : three_up;
    variable w : four_down;
    variable m : by_down(-2 to -1) := (5, 6);
  begin
    n := by_number(c);
    show("n", n);
    show("conv c", by_number(c));
    show("conv d", by_number(d));
    e := by_slot(d);
    report "e " & integer'image(e(0)) & integer'image(e(3));
    r := three_up(by_number'(7, 8, 9));
    report "r " & integer'image(r(10)) & integer'image(r(12)) & " " & slot'image(r'left);
    report "bits " & to_string(bit_vector(bits(b)));
    w := four_down(n & 0);
    report "w " & integer'image(w(3)) & integer'image(w(0));
    e := by_slot(m);
    report "not reached" severity failure;
    wait;
  end process;
end architecture;
