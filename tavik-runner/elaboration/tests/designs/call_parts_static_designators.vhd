-- Parts of formals named with locally static indexes and ranges of every form: literals, constants and
-- expressions of them, enumeration literals, the range of a static subtype and a subtype as the range.
entity tb is
end entity tb;

architecture sim of tb is
  type color is (red, green, blue);
  type shades is array (color) of natural;
  subtype low is natural range 0 to 1;
  subtype high_bits is bit_vector(2 to 3);
  constant first : natural := 0;
  procedure show(v : bit_vector(0 to 3)) is
  begin
    report to_string(v);
  end procedure;
  procedure paint(s : shades) is
  begin
    report integer'image(s(red)) & integer'image(s(green)) & integer'image(s(blue));
  end procedure;
begin
  process
    constant one : natural := 1;
  begin
    show(v(first) => '1', v(one) => '0', v(high_bits'range) => "11");
    show(v(low'range) => "01", v(one + 1) => '1', v(3) => '0');
    show(v(first to one) => "10", v(2 to 3) => "01");
    paint(s(red) => 1, s(color'succ(red)) => 2, s(blue) => 3);
    wait;
  end process;
end architecture sim;
