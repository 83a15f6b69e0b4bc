-- Generate parameters read as external constants: integer, subtype, 'RANGE and enumeration ranges, nested
-- generates, and a sibling block's parameter read from inside a generate. A parameter of a range that is
-- no subtype name may be named with any subtype of its type that holds its value.
entity tb is
end entity;

architecture a of tb is
  type color is (red, green, blue);
  subtype idx is integer range 0 to 3;
  constant v : bit_vector(0 to 3) := "0110";
begin
  g : for i in 1 to 3 generate
    inner : for j in idx'low to i generate
    end generate;
  end generate;

  h : for k in idx generate
  end generate;

  e : for c in color generate
  end generate;

  r : for m in v'range generate
  end generate;

  d : for n in 5 downto 4 generate
    process
    begin
      report "n=" & integer'image(n) & " first=" & integer'image(<<constant .tb.d(5).n : integer>>);
      wait;
    end process;
  end generate;

  process
    alias second is <<constant .tb.g(2).i : integer>>;
    constant third : integer := <<constant .tb.g(3).i : integer>>;
  begin
    report "g(2).i=" & integer'image(second) & " g(3).i=" & integer'image(third)
      & " g(3).inner(1).j=" & integer'image(<<constant .tb.g(3).inner(1).j : integer>>)
      & " h(2).k=" & integer'image(<<constant .tb.h(2).k : idx>>)
      & " e(blue).c=" & color'image(<<constant .tb.e(blue).c : color>>)
      & " r(3).m=" & integer'image(<<constant .tb.r(3).m : natural>>)
      & " g(1).i=" & integer'image(<<constant .tb.g(1).i : positive>>);
    wait;
  end process;
end architecture;
