entity tb is
end entity tb;

architecture sim of tb is
  subtype digit is integer range 0 to 9;
begin
  process
    variable s : string(1 to 2) := "12";
    variable d : digit;
  begin
    d := digit'value(s(1 to 1));
    report "digit " & integer'image(d);
    d := digit'value(s);
    report "not reached " & integer'image(d);
    wait;
  end process;
end architecture sim;
