entity tb is
end entity tb;

architecture sim of tb is
  type meters is range 0 to 1000;
  function get return integer is
  begin
    return 1;
  end function get;
  function get return real is
  begin
    return 2.5;
  end function get;
  function get return meters is
  begin
    return 7;
  end function get;
  function get return string is
  begin
    return "str";
  end function get;
  function conv (x : integer) return boolean is
  begin
    return x > 0;
  end function conv;
  function conv (x : integer) return bit is
  begin
    if x > 0 then
      return '1';
    end if;
    return '0';
  end function conv;
  procedure show (b : boolean) is
  begin
    report "show boolean " & boolean'image(b);
  end procedure show;
  procedure show (r : real) is
  begin
    report "show real " & real'image(r);
  end procedure show;
  function "+" (a, b : bit) return bit is
  begin
    return a xor b;
  end function "+";
begin
  process
    variable i : integer;
    variable r : real;
    variable m : meters;
    variable b : bit;
  begin
    i := get;
    r := get;
    m := get;
    report "get " & integer'image(i) & " " & real'image(r) & " " & meters'image(m) & " " & get;
    show(get);
    show(conv(3));
    b := conv(5) + conv(-1);
    report "bit " & bit'image(b) & " " & bit'image(conv(0) + '1') & " " & integer'image(integer'(get) + 1)
      & " " & boolean'image(real'(get) > 2.0);
    wait;
  end process;
end architecture sim;
