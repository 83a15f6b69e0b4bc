-- Conversions from integer-indexed arrays to arrays indexed by an enumeration type: an unconstrained
-- target takes its range from the left bound of its index subtype, in that subtype's direction, with the
-- operand's length; a constrained target takes its own bounds; an operand longer than the index subtype
-- ends the run with an error.
entity tb is
end entity;

architecture bench of tb is
  type lane_t is (l0, l1, l2, l3);
  type by_lane is array (lane_t range <>) of integer;
  subtype upper_lanes is lane_t range l1 to l3;
  type by_upper is array (upper_lanes range <>) of integer;
  subtype lanes_down is lane_t range l3 downto l0;
  type by_down is array (lanes_down range <>) of integer;
  type down_lane is array (lane_t range l3 downto l0) of integer;
  type int_grid is array (natural range <>, natural range <>) of bit;
  type lane_grid is array (lane_t range <>, natural range <>) of bit;

  procedure show(name : string; v : by_lane) is
  begin
    report name & " " & lane_t'image(v'left) & " to " & to_string(v'right) & " first " & integer'image(v(v'left));
  end procedure;

  procedure show_upper(name : string; v : by_upper) is
  begin
    report name & " " & lane_t'image(v'left) & " to " & to_string(v'right) & " first " & integer'image(v(v'left));
  end procedure;

  procedure show_down(name : string; v : by_down) is
  begin
    report name & " " & lane_t'image(v'left) & " downto " & to_string(v'right) & " first " &
      integer'image(v(v'left));
  end procedure;

  procedure show_ints(v : integer_vector) is
  begin
    report "back " & integer'image(v'left) & " to " & integer'image(v'right) & " last " & integer'image(v(v'right));
  end procedure;

  procedure show_grid(g : lane_grid) is
  begin
    report "grid " & to_string(g'left(1)) & " to " & lane_t'image(g'right(1)) & ", " & integer'image(g'left(2)) &
      " to " & integer'image(g'right(2)) & " corner " & bit'image(g(g'right(1), g'right(2)));
  end procedure;
begin
  process
    variable iv : integer_vector(5 to 7) := (10, 20, 30);
    variable one : integer_vector(0 to 0) := (others => 7);
    variable dl : down_lane;
    variable ig : int_grid(2 to 3, 4 to 6) := ("000", "001");
    constant kept : by_lane := by_lane(iv);
  begin
    show("unconstrained", by_lane(iv));
    report "constant " & lane_t'image(kept'left) & " to " & lane_t'image(kept'right);
    show_upper("upper", by_upper(iv));
    show_upper("one", by_upper(one));
    show_down("down", by_down(iv));
    show_grid(lane_grid(ig));
    dl := down_lane(integer_vector'(1, 2, 3, 4));
    report "constrained " & lane_t'image(dl'left) & " " & integer'image(dl(l0));
    show_ints(integer_vector(kept));
    show_upper("too many", by_upper(integer_vector'(1, 2, 3, 4)));
    report "not reached";
    wait;
  end process;
end architecture;
