entity tb is
end entity tb;

architecture sim of tb is
begin
  process
    variable a : integer := 2**30;
    variable b : integer;
  begin
    b := a * a * a;
    report "not reached";
    wait;
  end process;
end architecture sim;
