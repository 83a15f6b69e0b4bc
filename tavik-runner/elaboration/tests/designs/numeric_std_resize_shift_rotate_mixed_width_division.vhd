-- A bench of numeric_std arithmetic: resize of signed and unsigned, shifts and rotates, mixed widths,
-- signed division and modulo, conversions to and from std_logic_vector.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity tb;

architecture sim of tb is
  procedure show(label_text : string; v : unsigned) is
  begin
    report label_text & " = " & to_string(v) & " (" & integer'image(to_integer(v)) & ")";
  end procedure;

  procedure show(label_text : string; v : signed) is
  begin
    report label_text & " = " & to_string(v) & " (" & integer'image(to_integer(v)) & ")";
  end procedure;
begin
  process
    variable a : unsigned(7 downto 0) := x"B5";
    variable b : unsigned(3 downto 0) := "1101";
    variable s : signed(7 downto 0) := to_signed(-93, 8);
    variable t : signed(3 downto 0) := to_signed(5, 4);
    variable p : unsigned(11 downto 0);
    variable q : signed(11 downto 0);
    variable slv : std_logic_vector(7 downto 0);
    variable n : integer;
  begin
    show("resize(a, 4)", resize(a, 4));
    show("resize(a, 12)", resize(a, 12));
    show("resize(s, 4)", resize(s, 4));
    show("resize(s, 12)", resize(s, 12));
    show("shift_left(a, 3)", shift_left(a, 3));
    show("shift_right(a, 3)", shift_right(a, 3));
    show("shift_right(s, 3)", shift_right(s, 3));
    show("shift_left(s, 2)", shift_left(s, 2));
    show("rotate_left(a, 3)", rotate_left(a, 3));
    show("rotate_right(a, 3)", rotate_right(a, 3));
    show("rotate_left(s, 9)", rotate_left(s, 9));
    show("a sll 2", a sll 2);
    show("a srl 2", a srl 2);
    show("a rol 1", a rol 1);
    show("s sra 2", s sra 2);
    show("a + b", a + b);
    show("b + a", b + a);
    show("a - b", a - b);
    show("b - a", b - a);
    show("a * b", a * b);
    show("s * t", s * t);
    show("a + 100", a + 100);
    show("s - 50", s - 50);
    show("s / t", s / t);
    show("s rem t", s rem t);
    show("s mod t", s mod t);
    show("s mod -t", s mod (-t));
    show("(-s) mod t", (-s) mod t);
    show("s / -7", s / to_signed(-7, 4));
    show("a / b", a / b);
    show("a mod b", a mod b);
    show("a rem 7", a rem 7);
    show("abs s", abs s);
    show("-s", -s);
    p := a * b;
    show("p := a * b", p);
    q := s * t;
    show("q := s * t", q);
    slv := std_logic_vector(s);
    report "slv = " & to_string(slv) & " hex " & to_hstring(slv);
    n := to_integer(unsigned(slv));
    report "as unsigned " & integer'image(n);
    n := to_integer(signed(slv));
    report "as signed " & integer'image(n);
    slv := std_logic_vector(to_unsigned(200, 8));
    report "200 = " & to_hstring(slv) & " octal " & to_ostring(slv);
    slv := std_logic_vector(to_signed(-1, 8));
    report "-1 = " & to_string(slv);
    report "a > s as integers: " & boolean'image(to_integer(a) > to_integer(s));
    report "a = 181: " & boolean'image(a = 181);
    report "s < -90: " & boolean'image(s < -90);
    report "max(a, b) = " & to_string(maximum(a, resize(b, 8)));
    report "std_match: " & boolean'image(std_match(unsigned'("1-01"), b));
    report "find_leftmost(a, '1') = " & integer'image(find_leftmost(a, '1'));
    report "find_rightmost(a, '1') = " & integer'image(find_rightmost(a, '1'));
    report "15 + 255 wraps: " & to_string(to_unsigned(15, 8) + unsigned(std_logic_vector(to_signed(-1, 8))));
    wait;
  end process;
end architecture sim;
