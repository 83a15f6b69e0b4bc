-- An inertial assignment whose pulse rejection limit comes from a variable: within the first delay it
-- filters as usual; a limit greater than the first delay stops the simulation at the assignment.
entity tb is
end entity tb;

architecture sim of tb is
  signal s : bit;
begin
  process
    variable limit : time := 1 ns;
  begin
    s <= reject limit inertial '1' after 2 ns;
    wait for 3 ns;
    report "with a limit of 1 ns: " & bit'image(s);
    limit := 5 ns;
    s <= reject limit inertial '0' after 2 ns;
    wait for 3 ns;
    report "never reached";
    wait;
  end process;
end architecture sim;
