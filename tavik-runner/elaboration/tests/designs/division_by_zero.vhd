entity tb is
end entity tb;

architecture sim of tb is
begin
  process
    variable a : integer := 10;
    variable b : integer := 0;
  begin
    report "before";
    a := a / b;
    report "not reached";
    wait;
  end process;
end architecture sim;
