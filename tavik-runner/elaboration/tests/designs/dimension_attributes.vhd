entity tb is
end entity;
architecture a of tb is
  type grid is array (natural range <>, natural range <>) of character;
  function info(x : grid) return string is
  begin
    return integer'image(x'left(1)) & integer'image(x'right(1)) & integer'image(x'left(2)) & integer'image(x'right(2)) & x(x'left(1), x'left(2));
  end function;
begin
  process
    variable loc : grid(1 to 2, 5 downto 4) := (('a', 'b'), ('c', 'd'));
  begin
    report integer'image(loc'left(1)) & integer'image(loc'right(1)) & integer'image(loc'left(2)) & integer'image(loc'right(2)) & loc(1, 5) & loc(2, 4);
    for c in loc'range(2) loop
      report integer'image(c) & loc(1, c);
    end loop;
    report info(loc);
    wait;
  end process;
end architecture;
