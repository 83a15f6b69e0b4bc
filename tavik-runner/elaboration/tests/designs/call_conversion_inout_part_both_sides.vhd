entity tb is
end entity tb;

architecture sim of tb is
  type rec is record
    a : integer;
    b : integer;
  end record;

  function to_real(x : integer) return real is
  begin
    return real(x);
  end function;

  function to_int(x : real) return integer is
  begin
    return integer(x);
  end function;

  procedure bump(r : inout rec) is
  begin
    r.a := r.a + 1;
    r.b := r.b + 10;
  end procedure;
begin
  process
    variable x : real := 2.0;
    variable y : integer := 5;
  begin
    -- The part goes in through the actual's conversion and comes back through the formal's.
    bump(to_real(r.a) => to_int(x), r.b => y);
    report "functions x=" & real'image(x) & " y=" & integer'image(y);
    bump(r.b => y, real(r.a) => integer(x));
    report "type conversions x=" & real'image(x) & " y=" & integer'image(y);
    wait;
  end process;
end architecture sim;
