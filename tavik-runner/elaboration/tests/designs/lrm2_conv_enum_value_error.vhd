entity tb is
end entity tb;

architecture sim of tb is
begin
  process
    variable v : string(1 to 3) := "abc";
    variable i : integer := 0;
  begin
    report "before";
    i := i + 1;
    report "value " & boolean'image(boolean'value(v));
    wait;
  end process;
end architecture sim;
