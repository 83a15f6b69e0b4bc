-- Aggregates of two dimensions whose elements are arrays that leave their ranges open, without a context
-- that gives the bounds: the first element gives the element bounds, and an element of another length
-- ends the run with an error.
entity tb is
end entity;

architecture bench of tb is
  type grid is array (natural range <>, natural range <>) of bit_vector;
  type rows is array (natural range <>) of integer_vector;
  procedure show(g : grid) is
  begin
    report "grid " & integer'image(g'length(1)) & "x" & integer'image(g'length(2)) & " element " &
      integer'image(g(g'left(1), g'left(2))'length) & " " & to_string(g(g'right(1), g'right(2)));
  end procedure;
  procedure show_rows(r : rows) is
  begin
    report "rows " & integer'image(r'length) & " element " & integer'image(r(r'left)'length) & " " &
      integer'image(r(r'right)(r(r'right)'right));
  end procedure;
begin
  process
    constant g : grid := (("01", "10", "11"), ("00", "01", "10"));
    variable e : bit_vector(3 downto 1) := "110";
  begin
    show(g);
    show((("1", "0"), ("1", "1")));
    show_rows(((1, 2), (3, 4), (5, 6)));
    report "left " & integer'image(g'left(1)) & " " & integer'image(g'left(2));
    show(((e, not e), (e, e)));
    show((("01", "10"), ("1", "0")));
    report "not reached";
    wait;
  end process;
end architecture;
