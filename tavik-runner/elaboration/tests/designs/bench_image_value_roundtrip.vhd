-- 'IMAGE and 'VALUE of every kind of scalar, read back to the value they came from.
entity tb is
end entity tb;

architecture sim of tb is
  type color is (red, green, blue, ultra_violet);
  type tri is ('0', '1', 'Z');
  type voltage is range -10000 to 10000
    units
      mv;
      v = 1000 mv;
    end units;
  subtype small is integer range -3 to 3;
begin
  process
    variable ok : natural := 0;
  begin
    for c in color loop
      assert color'value(color'image(c)) = c report "color " & color'image(c) severity error;
      ok := ok + 1;
    end loop;
    report "color images: " & color'image(red) & " " & color'image(ultra_violet);
    assert color'value("  Blue ") = blue severity error;
    assert color'value("ULTRA_VIOLET") = ultra_violet severity error;
    for t in tri loop
      assert tri'value(tri'image(t)) = t report "tri" severity error;
      ok := ok + 1;
    end loop;
    report "tri image: " & tri'image('Z');
    for i in -3 to 3 loop
      assert small'value(small'image(i)) = i severity error;
      ok := ok + 1;
    end loop;
    assert integer'value(integer'image(integer'low)) = integer'low severity error;
    assert integer'value(integer'image(integer'high)) = integer'high severity error;
    assert integer'value(" 1_000 ") = 1000 severity error;
    report "integer images: " & integer'image(integer'low) & " " & integer'image(-0);
    assert real'value(real'image(0.1)) = 0.1 severity error;
    assert real'value(real'image(-1.5e-300)) = -1.5e-300 severity error;
    assert real'value(real'image(123456.75)) = 123456.75 severity error;
    report "real images: " & real'image(0.1) & " " & real'image(2.0 ** 60) & " " & real'image(-0.001);
    assert time'value(time'image(1234 ps)) = 1234 ps severity error;
    assert time'value("5 ns") = 5 ns severity error;
    assert time'value(" 2 US") = 2 us severity error;
    report "time images: " & time'image(1234 ps) & " " & time'image(time'high);
    assert voltage'value(voltage'image(3 v)) = 3 v severity error;
    assert voltage'value("250 mv") = 250 mv severity error;
    report "voltage image: " & voltage'image(3 v) & " " & voltage'image(-12 mv);
    assert boolean'value(boolean'image(true)) severity error;
    assert character'value(character'image('x')) = 'x' severity error;
    report "character images: " & character'image('x') & " " & character'image(nul) & " "
      & character'image(character'val(65));
    assert severity_level'value("warning") = warning severity error;
    report "bit image: " & bit'image('1') & ", " & integer'image(ok) & " round trips in loops";
    wait;
  end process;
end architecture sim;
