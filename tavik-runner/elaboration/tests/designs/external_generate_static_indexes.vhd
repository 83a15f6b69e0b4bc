-- External pathnames whose generate index is globally static: a generic, a constant computed from
-- generics, an enumeration constant, a character, an operation on literals, an enclosing generate
-- parameter, and two instances of one entity that each read their own lane.
entity lanes is
  generic (width : positive; lane : natural);
end entity lanes;

architecture rtl of lanes is
  constant last : natural := width - 1;
begin
  g : for i in 0 to width - 1 generate
    signal s : natural := 10 * width + i;
  begin
  end generate;
  peek : process
    alias mine is <<signal .tb.u(width).lane_dut.g(lane).s : natural>>;
    alias top is <<signal ^.^.u(width).lane_dut.g(last).s : natural>>;
  begin
    report "width " & integer'image(width) & " lane " & integer'image(lane) & ": " &
      integer'image(mine) & ", last " & integer'image(top);
    wait;
  end process;
end architecture rtl;

entity tb is
  generic (k : natural := 2);
end entity tb;

architecture sim of tb is
  type colour is (red, green, blue);
  constant pick : colour := colour'val(k - 1);
  constant twice : natural := k * 2 - 3;
begin
  u : for n in 3 to 4 generate
    lane_dut : entity work.lanes generic map (width => n, lane => n - 3);
  end generate;
  c : for h in colour generate
    signal v : natural := colour'pos(h) + 100;
  begin
  end generate;
  x : for ch in character range 'a' to 'c' generate
    signal w : character := ch;
  begin
  end generate;
  r : for j in 3 to 4 generate
    process
      alias mirror is <<signal .tb.u(7 - j).lane_dut.g(j - 3).s : natural>>;
    begin
      report "r(" & integer'image(j) & "): " & integer'image(mirror);
      wait;
    end process;
  end generate;
  process
    alias by_generic is <<signal .tb.u(k + 1).lane_dut.g(k).s : natural>>;
    alias by_constant is <<signal .tb.u(4).lane_dut.g(twice).s : natural>>;
    alias by_colour is <<signal .tb.c(pick).v : natural>>;
    alias by_successor is <<signal .tb.c(colour'succ(pick)).v : natural>>;
    alias by_character is <<signal .tb.x(character'val(96 + k)).w : character>>;
    alias by_sum is <<signal .tb.u(1 + 2).lane_dut.g(1 + 1).s : natural>>;
  begin
    wait for 1 ns;
    report integer'image(by_generic) & " " & integer'image(by_constant) & " " & integer'image(by_colour) & " " &
      integer'image(by_successor) & " " & by_character & " " & integer'image(by_sum);
    wait;
  end process;
end architecture sim;
