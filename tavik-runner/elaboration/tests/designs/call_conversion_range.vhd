-- The value that a conversion around a formal gives back must belong to the actual's subtype: a run-time
-- error where it does not.
entity tb is
end entity tb;

architecture sim of tb is
  type percent is range 0 to 100;

  procedure bump(variable n : inout integer; step : integer) is
  begin
    n := n + step;
  end procedure bump;
begin
  process
    variable p : percent := 90;
  begin
    bump(percent(n) => integer(p), step => 7);
    report "p = " & percent'image(p);
    bump(percent(n) => integer(p), step => 7);
    report "not reached";
    wait;
  end process;
end architecture sim;
