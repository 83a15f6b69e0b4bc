entity tb is
end entity tb;

architecture sim of tb is
  type resistance is range 0 to 1e9
    units
      ohm;
      kohm = 1000 ohm;
      mohm = 1000 kohm;
    end units;
  type voltage is range -10_000_000 to 10_000_000
    units
      uv;
      mv = 1000 uv;
      v = 1000 mv;
    end units;
  type traffic is (red, yellow, green);
  type mixed is ('a', 'b', up, down, 'Z');
  subtype warm is traffic range red to yellow;
  type traffic_count is array (traffic) of natural;
  type mixed_vec is array (positive range <>) of mixed;
begin
  process
    variable r : resistance := 4 kohm + 700 ohm;
    variable u : voltage := -2 v;
    variable counts : traffic_count := (others => 0);
    variable t : traffic := traffic'low;
    variable mv_vec : mixed_vec(1 to 3) := ('a', up, 'Z');
  begin
    assert r = 4700 ohm and r / 100 = 47 ohm and r / (1 kohm) = 4;
    assert resistance'image(2 mohm) = "2000000 ohm" and resistance'value("3 kohm") = 3000 ohm;
    assert resistance'high = 1e9 ohm and resistance'pos(1 kohm) = 1000;
    assert u < 0 uv and abs u = 2000 mv and u * (-1) = 2 v and -u / 2 = 1 v;
    assert voltage'low = -10 v and voltage'image(-1500 uv) = "-1500 uv";
    assert u mod 3 v = 1 v and u rem 3 v = -2 v;
    -- enumeration loops and array indexes
    loop
      counts(t) := counts(t) + traffic'pos(t) + 1;
      exit when t = traffic'high;
      t := traffic'succ(t);
    end loop;
    assert counts = (1, 2, 3);
    for w in warm loop
      counts(w) := 0;
    end loop;
    assert counts = (0, 0, 3) and warm'high = yellow and warm'base'high = green;
    assert traffic'val(traffic'pos(green) - 1) = yellow;
    -- enumeration types mixing identifiers and character literals
    assert mixed'pos(up) = 2 and mixed'val(4) = 'Z' and mixed'image(down) = "down" and mixed'image('b') = "'b'";
    assert mixed'value("UP") = up and mixed'value("'Z'") = 'Z';
    assert mv_vec(2) = up and mixed'succ(mv_vec(1)) = 'b' and mixed'pred('Z') = down;
    assert 'a' < up and down < 'Z';
    -- characters
    assert character'pos('0') = 48 and character'val(character'pos('a') - 32) = 'A';
    assert character'high = character'val(255) and character'succ('y') = 'z';
    assert character'image(nul) = "nul" and character'image(del) = "del" and character'value("lf") = lf;
    report "types " & resistance'image(r) & " " & voltage'image(u) & " " & traffic'image(traffic'rightof(red)) & " " & mixed'image(mixed'leftof(up)) & " " & character'image(character'val(7)) & " " & character'image(character'val(128));
    report "done";
    wait;
  end process;
end architecture sim;
