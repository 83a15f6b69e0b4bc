-- Conversions between array types whose index types differ in kind: closely related in VHDL-2008 (their
-- element types are), the bounds keep their positions and must belong to the target's index subtype.
-- (GHDL 2.0 refuses these conversions as between types that are not closely related.)
entity tb is
end entity;

architecture sim of tb is
  type color is (red, green, blue);
  type by_color is array (color range <>) of integer;
  type by_number is array (natural range <>) of integer;
  subtype two_colors is by_color(red to green);

  procedure show(x : by_number) is
  begin
    report "number " & integer'image(x'left) & " to " & integer'image(x'right) & " first "
      & integer'image(x(x'left));
  end procedure;

  procedure show(x : by_color) is
  begin
    report "color " & color'image(x'left) & " to " & color'image(x'right) & " first "
      & integer'image(x(x'left));
  end procedure;
begin
  process
    variable c : by_color(green to blue) := (5, 6);
    variable fits : by_number(0 to 1) := (7, 8);
    variable far : by_number(5 to 6) := (9, 10);
    variable fixed : by_color(red to green);
  begin
    show(by_number(c));
    show(by_color(fits));
    fixed := two_colors(far);
    show(fixed);
    show(by_color(far));
    report "not reached" severity failure;
    wait;
  end process;
end architecture;
