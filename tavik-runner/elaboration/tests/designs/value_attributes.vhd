entity tb is
end entity tb;

architecture sim of tb is
  type state is (idle, busy, done);
begin
  process
    variable number : string(1 to 4) := " 42 ";
    variable fraction : string(1 to 6) := "-2.5e1";
    variable name : string(1 to 4) := "Busy";
    variable delay : string(1 to 4) := "5 ns";
    variable negative : string(1 to 2) := "-1";
    variable x : real := 3.14159;
    variable t : time := 2500 ps;
  begin
    report "integer " & integer'image(integer'value(number));
    report "real " & real'image(real'value(fraction));
    report "state " & state'image(state'value(name));
    report "time " & time'image(time'value(delay));
    report "digits " & to_string(x, 2);
    report "format " & to_string(x, "%.3f");
    report "unit " & to_string(t, ns);
    report "natural " & integer'image(natural'value(negative));
    wait;
  end process;
end architecture sim;
