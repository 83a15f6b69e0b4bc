entity tb is
end entity tb;

architecture sim of tb is
  type light is (red, amber, green);
  type fruit is (apple, amber, cherry);
  function describe (l : light) return string is
  begin
    return "light " & light'image(l);
  end function describe;
  function describe (f : fruit) return string is
  begin
    return "fruit " & fruit'image(f);
  end function describe;
  function rank return light is
  begin
    return green;
  end function rank;
  function rank return fruit is
  begin
    return cherry;
  end function rank;
  type light_map is array (light) of fruit;
  constant m : light_map := (red => cherry, amber => amber, green => apple);
begin
  process
    variable l : light := amber;
    variable f : fruit := amber;
  begin
    report describe(red) & ", " & describe(apple) & ", " & describe(light'(amber)) & ", " & describe(fruit'(amber))
      & ", " & describe(l) & ", " & describe(f);
    report "pos " & integer'image(light'pos(amber)) & " " & integer'image(fruit'pos(amber)) & " rank "
      & light'image(rank) & " " & fruit'image(rank) & " map " & fruit'image(m(amber)) & " " & fruit'image(m(rank));
    report "compare " & boolean'image(l = amber) & " " & boolean'image(f > apple) & " " & boolean'image(amber < light'high);
    wait;
  end process;
end architecture sim;
