entity tb is end;
architecture a of tb is
  type color is (red, green, blue);
  type rec is record x : integer; c : color; end record;
  signal r : rec := (3, green);
  alias rx : integer is r.x;
  function twice(i : integer) return integer is begin return 2 * i; end;
  alias dbl is twice [integer return integer];
  subtype mem is string(1 to 4);
begin
  process
    variable m : mem := "abcd";
    variable t : time := 1.5 ns;
  begin
    report "rx=" & integer'image(rx) & " dbl=" & integer'image(dbl(21)) & " c=" & color'image(r.c)
      & " val=" & integer'image(integer'value("  42 ")) & " " & color'image(color'value("BLUE"))
      & " pos=" & integer'image(color'pos(blue)) & " " & color'image(color'val(0)) & " " & color'image(color'succ(red));
    report "t=" & time'image(t) & " " & time'image(t * 3) & " " & real'image(real(t / 1 ps)) & " " & time'image(2 us + 5 ns);
    report "m=" & m(1 to 2) & m(3) & character'image(m(4)) & " " & integer'image(character'pos('A'));
    report "high " & integer'image(integer'high) & " " & real'image(1.0e10) & " " & real'image(-0.000123) & " " & real'image(100.0);
    report "time high " & time'image(time'high) & " " & boolean'image(1 ns < 1 us);
    assert false report "an error" severity error;
    report "after error";
    std.env.stop(3);
    wait;
  end process;
end;
