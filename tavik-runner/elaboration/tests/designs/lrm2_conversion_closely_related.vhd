-- GHDL 2.0 refuses conversions between array types whose index types are not closely related, as VHDL-93 did;
-- VHDL-2008 asks only for closely related element types. The expected output follows the language.
entity tb is
end entity tb;

architecture sim of tb is
  type color is (red, green, blue);
  type by_color is array (color range <>) of integer;
  type by_index is array (natural range <>) of integer;
  type nibble_up is array (1 to 4) of bit;
  type bits is array (integer range <>) of bit;
begin
  process
    variable c : by_color(red to blue) := (10, 20, 30);
    variable n : by_index(0 to 2);
    variable u : nibble_up;
    variable b : bits(7 downto 4) := "1100";
    variable r : real;
  begin
    n := by_index(c);
    assert n(0) = 10 and n(2) = 30 and n'left = 0;
    c := by_color(n);
    assert c(blue) = 30;
    u := nibble_up(b);
    assert u(1) = '1' and u(4) = '0';
    b := bits(u);
    assert b'left = 7 and b(7) = '1';
    assert bit_vector(b) = "1100";
    assert integer(2.5) = 3 and integer(-2.5) = -3 and integer(3.5) = 4 and integer(0.5) = 1;
    assert integer(2.4999) = 2 and integer(-0.4) = 0 and integer(-1.6) = -2;
    r := real(7) / real(2);
    assert r = 3.5 and integer(r) = 4;
    assert natural(real'(9.7)) = 10;
    report "conversions " & integer'image(integer(-2.5)) & " " & integer'image(integer(1.5)) & " "
      & to_string(bit_vector(u)) & " " & real'image(real(-3));
    wait;
  end process;
end architecture sim;
