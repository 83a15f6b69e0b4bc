entity tb is
end entity tb;

architecture sim of tb is
  type level is (low, mid, high, top);
  subtype upper is level range high to top;
  subtype down_int is integer range 10 downto -3;
  type small is range -5 to 5;
  type weight is range 0 to 1_000_000
    units
      g;
      kg = 1000 g;
    end units;
  subtype light is weight range 0 g to 2 kg;
  subtype frac is real range 1.0 downto -1.0;
begin
  process
  begin
    assert level'left = low and level'right = top and level'high = top and level'low = low;
    assert upper'left = high and upper'low = high and upper'ascending;
    assert level'pos(high) = 2 and level'val(1) = mid and upper'pos(top) = 3;
    assert level'succ(low) = mid and level'pred(top) = high;
    assert level'leftof(mid) = low and level'rightof(mid) = high;
    assert upper'succ(high) = top and upper'leftof(top) = high;
    assert level'image(mid) = "mid" and level'value(" HIGH ") = high;
    assert down_int'left = 10 and down_int'right = -3 and down_int'high = 10 and down_int'low = -3;
    assert not down_int'ascending;
    assert down_int'succ(3) = 4 and down_int'pred(3) = 2 report "succ and pred ignore direction";
    assert down_int'leftof(3) = 4 and down_int'rightof(3) = 2 report "leftof and rightof follow direction";
    assert down_int'pos(-3) = -3 and down_int'val(7) = 7;
    assert down_int'base'left = integer'left;
    assert small'pos(small'low) = -5 and small'val(4) = 4 and small'image(-5) = "-5";
    assert small'value("3") = 3 and small'succ(4) = 5;
    assert weight'pos(2 kg) = 2000 and weight'val(3000) = 3 kg;
    assert light'high = 2 kg and light'image(1 kg) = "1000 g" and weight'value("3 kg") = 3000 g;
    assert weight'succ(1 g) = 2 g and light'rightof(1 g) = 2 g;
    assert frac'left = 1.0 and frac'high = 1.0 and frac'low = -1.0 and not frac'ascending;
    assert real'value("1.5e2") = 150.0;
    report "real image " & real'image(0.5) & " " & real'image(-1.0e10) & " " & real'image(1.0 / 3.0);
    assert integer'value("  -42") = -42 and integer'image(integer'low) = "-2147483648";
    assert boolean'value("true") and character'val(65) = 'A' and character'pos('a') = 97;
    assert character'image('x') = "'x'" and character'value("'q'") = 'q';
    assert bit'image('1') = "'1'" and severity_level'image(warning) = "warning";
    assert time'image(5 ns) = "5000000 fs" and time'value("2 us") = 2 us;
    report "images " & level'image(level'succ(mid)) & " " & integer'image(down_int'rightof(0)) & " " & real'image(frac'low) & " " & weight'image(light'high) & " " & character'image(character'val(32)) & " " & time'image(time'val(1000));
    report "done";
    wait;
  end process;
end architecture sim;
