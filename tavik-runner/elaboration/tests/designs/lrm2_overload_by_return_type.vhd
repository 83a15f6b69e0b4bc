entity tb is
end entity tb;

architecture sim of tb is
  function value return integer is
  begin
    return 7;
  end function;
  function value return real is
  begin
    return 2.5;
  end function;
  function value return string is
  begin
    return "seven";
  end function;
  function pick (x : integer) return boolean is
  begin
    return x > 5;
  end function;
  function pick (x : integer) return bit is
  begin
    if x > 5 then
      return '1';
    end if;
    return '0';
  end function;
begin
  process
    variable i : integer;
    variable r : real;
    variable b : bit;
  begin
    i := value;
    r := value;
    b := pick(3);
    assert i = 7 and r = 2.5 and b = '0';
    assert pick(9) and value = "seven";
    assert integer'(value) + 1 = 8 and real'(value) * 2.0 = 5.0;
    report "returns " & integer'image(value) & " " & real'image(value) & " " & string'(value) & " "
      & bit'image(pick(6));
    wait;
  end process;
end architecture sim;
