-- A TO_STRING result that the temp stack has no room for is a located run-time error, refused before the
-- text is built; the same conversion with a fitting number of digits runs.
entity tb is
end entity;

architecture sim of tb is
begin
  process
    variable digits : natural := 3;
    variable x : real := 1.5;
  begin
    report "x = " & to_string(x, digits);
    digits := natural'high;
    report "x = " & to_string(x, digits);
    report "not reached";
    wait;
  end process;
end architecture;
