entity tb is
end entity tb;

architecture sim of tb is
begin
  process
    variable a : integer := integer'high;
  begin
    a := integer'succ(a);
    report "not reached";
    wait;
  end process;
end architecture sim;
