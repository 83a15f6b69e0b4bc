-- An integer raised to a negative power: 1 and -1 as base included.
entity tb is
end entity tb;

architecture sim of tb is
begin
  process
    variable base : integer := 1;
    variable power : integer := 3;
    variable result : integer;
  begin
    result := base ** power;
    report "1 ** 3 = " & integer'image(result);
    power := -power;
    result := 2 ** 0 + base ** power;
    report "not reached " & integer'image(result);
    wait;
  end process;
end architecture sim;
