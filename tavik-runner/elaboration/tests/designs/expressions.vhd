entity tb is
end entity tb;

architecture sim of tb is
  subtype down is integer range 10 downto 0;
  type level is (low, mid, high);

  impure function f return boolean is
  begin
    report "called";
    return true;
  end function;
begin
  process
    variable a : integer := -7;
    variable r : real := 2.75;
    variable l : level := mid;
    variable v : down := 5;
    variable t : time := 15 ns;
  begin
    report "skipped:";
    if true or f then null; end if;
    if false and f then null; end if;
    if false nand f then null; end if;
    if true nor f then null; end if;
    report "evaluated:";
    if true and f then null; end if;
    if false or f then null; end if;
    if true nand f then null; end if;
    if false nor f then null; end if;
    if true xor f then null; end if;
    report integer'image(a mod 3);
    report integer'image(a rem 3);
    report integer'image(7 mod (a + 4));
    report integer'image(down'leftof(v));
    report level'image(level'succ(l));
    report real'image(r * 2.0);
    report integer'image(integer(r));
    report time'image(t);
    report boolean'image(f);
    for i in integer'high - 1 to integer'high loop
      report integer'image(i);
    end loop;
    wait;
  end process;
end architecture sim;
