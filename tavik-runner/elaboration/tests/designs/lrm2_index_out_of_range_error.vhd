entity tb is
end entity tb;

architecture sim of tb is
begin
  process
    variable v : bit_vector(0 to 3) := "1010";
    variable i : integer := 3;
  begin
    report "before";
    i := i + 1;
    report "value " & bit'image(v(i));
    wait;
  end process;
end architecture sim;
