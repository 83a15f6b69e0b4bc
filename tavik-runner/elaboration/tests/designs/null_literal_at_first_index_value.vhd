-- Null string literals and aggregates of null slices of arrays whose index subtype's left bound has no
-- predecessor: the null range runs from the successor back to the left bound. With a left bound that has
-- a predecessor the range ends at that predecessor.
entity tb is
end entity tb;

architecture sim of tb is
  type color is (red, green, blue);
  type cvec is array (color range <>) of bit;
  subtype down_color is color range blue downto red;
  type dcvec is array (down_color range <>) of bit;
  subtype from_green is color range green to blue;
  type gvec is array (from_green range <>) of bit;
  type svec is array (integer range <>) of character;
  type uvec is array (natural range <>) of bit;

  function count_ones(v : cvec) return natural is
    variable n : natural := 0;
  begin
    for i in v'range loop
      if v(i) = '1' then
        n := n + 1;
      end if;
    end loop;
    return n;
  end function count_ones;
begin
  process
    constant c1 : cvec := "";
    constant d1 : dcvec := "";
    constant g1 : gvec := "";
    constant e1 : cvec := (c1, c1);
    constant s1 : svec := "";
    constant s2 : svec := s1 & "ab";
    constant u1 : uvec := "";
    variable v : cvec(red to blue) := "101";
  begin
    report "c1 " & integer'image(c1'length) & " " & color'image(c1'left) & " " & color'image(c1'right)
      & " " & boolean'image(c1'ascending);
    report "d1 " & integer'image(d1'length) & " " & color'image(d1'left) & " " & color'image(d1'right)
      & " " & boolean'image(d1'ascending);
    report "e1 " & integer'image(e1'length) & " " & color'image(e1'left) & " " & color'image(e1'right);
    report "g1 " & integer'image(g1'length) & " " & color'image(g1'left) & " " & color'image(g1'right);
    report "s1 " & integer'image(s1'length) & " " & integer'image(s1'high - s1'low);
    report "s1 equal " & boolean'image(s1 = "") & " " & integer'image(s2'length)
      & " " & boolean'image(s2'left = integer'low);
    report "u1 " & integer'image(u1'length) & " " & integer'image(u1'left) & " " & integer'image(u1'right);
    report "ones " & integer'image(count_ones(c1)) & " " & integer'image(count_ones(v & c1));
    wait;
  end process;
end architecture sim;
