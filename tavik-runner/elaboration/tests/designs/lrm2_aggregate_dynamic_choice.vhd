entity tb is
end entity tb;

architecture sim of tb is
begin
  process
    variable n : integer := 2;
    variable d : bit_vector(1 to 3);
    variable e : string(1 to 4);
  begin
    d := (n - 1 to n + 1 => '1');
    assert d = "111";
    e := (n - 1 to n + 2 => 'w');
    assert e = "wwww";
    report "dynamic " & to_string(d) & " " & e;
    n := 5;
    d := (n to n + 3 => '0');
    report "not reached";
    wait;
  end process;
end architecture sim;
