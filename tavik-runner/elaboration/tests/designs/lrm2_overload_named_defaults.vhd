entity tb is
end entity tb;

architecture sim of tb is
  function describe (x : integer; base : positive := 10) return string is
  begin
    return "int(" & integer'image(x) & "," & integer'image(base) & ")";
  end function;
  function describe (x : boolean) return string is
  begin
    return "bool(" & boolean'image(x) & ")";
  end function;
  function describe (x : character; count : natural := 1) return string is
  begin
    return "char(" & x & "," & integer'image(count) & ")";
  end function;
  function area (width : natural := 2; height : natural := 3) return natural is
  begin
    return width * height;
  end function;
  procedure log (msg : string; level : natural := 0; prefix : string := "> ") is
  begin
    report prefix & msg & " @" & integer'image(level);
  end procedure;
  type mode is (fast, slow);
  function pick (m : mode) return natural is
  begin
    return mode'pos(m);
  end function;
  type speed is (slow, medium);
  function pick (s : speed) return natural is
  begin
    return 10 + speed'pos(s);
  end function;
begin
  process
  begin
    assert describe(5) = "int(5,10)";
    assert describe(base => 2, x => 5) = "int(5,2)";
    assert describe(true) = "bool(true)";
    assert describe('z') = "char(z,1)";
    assert describe(count => 3, x => 'q') = "char(q,3)";
    assert area = 6 and area(4) = 12 and area(height => 5) = 10 and area(height => 1, width => 7) = 7;
    assert pick(fast) = 0 and pick(medium) = 11;
    assert pick(mode'(slow)) = 1 and pick(speed'(slow)) = 10;
    log("plain");
    log("named", prefix => "# ");
    log(level => 2, msg => "all named");
    wait;
  end process;
end architecture sim;
