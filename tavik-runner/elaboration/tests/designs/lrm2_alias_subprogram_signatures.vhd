entity tb is
end entity tb;

architecture sim of tb is
  function twice (x : integer) return integer is
  begin
    return 2 * x;
  end function;
  function twice (x : real) return real is
  begin
    return 2.0 * x;
  end function;
  function twice (s : string) return string is
  begin
    return s & s;
  end function;
  procedure bump (variable v : inout integer; step : in integer := 1) is
  begin
    v := v + step;
  end procedure;
  procedure bump (variable v : inout real) is
  begin
    v := v + 0.5;
  end procedure;
  alias double_int is twice [integer return integer];
  alias double_real is twice [real return real];
  alias repeat is twice [string return string];
  alias inc is bump [integer, integer];
  alias inc_real is bump [real];
  alias plus is "+" [integer, integer return integer];
  alias is_less is "<" [integer, integer return boolean];
begin
  process
    variable i : integer := 3;
    variable r : real := 1.0;
  begin
    assert double_int(21) = 42;
    assert double_real(1.25) = 2.5;
    assert repeat("ab") = "abab";
    inc(i);
    inc(i, 10);
    inc(v => i, step => -4);
    assert i = 10 report "i " & integer'image(i);
    inc_real(r);
    assert r = 1.5;
    assert plus(2, 3) = 5 and is_less(1, 2) and not is_less(2, 1);
    report "aliases " & integer'image(double_int(i)) & " " & repeat("xy") & " " & real'image(r);
    wait;
  end process;
end architecture sim;
