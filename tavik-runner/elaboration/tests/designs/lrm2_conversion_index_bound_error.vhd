entity tb is
end entity tb;
architecture sim of tb is
  type grid is array (natural range <>, natural range <>) of bit;
  type pgrid is array (positive range <>, positive range <>) of bit;
begin
  process
    variable g : grid(0 to 1, 0 to 1) := ("10", "01");
    variable p : pgrid(1 to 2, 1 to 2);
  begin
    p := pgrid(g);
    report "not reached";
    wait;
  end process;
end architecture sim;
