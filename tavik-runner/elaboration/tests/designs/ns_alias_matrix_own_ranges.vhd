-- Aliases of two-dimensional arrays with index ranges of their own, of a signal, a variable and an
-- unconstrained parameter: names through the alias read and write the elements at the same positions; an
-- object whose second dimension has another length than the alias's fails when the alias is declared.
entity tb is
end entity;
architecture a of tb is
  type m is array (natural range <>, natural range <>) of integer;
  signal ms : m(0 to 1, 0 to 1) := ((1, 2), (3, 4));
  alias ams : m(5 downto 4, 1 to 2) is ms;
  procedure corner(x : m) is
    alias a : m(1 to 2, 1 to 2) is x;
  begin
    report "corner " & integer'image(a(2, 2)) & ", left " & integer'image(a'left(2));
  end procedure;
begin
  process
    variable mm : m(0 to 1, 0 to 2) := ((1, 2, 3), (4, 5, 6));
    alias am : m(1 to 2, 3 downto 1) is mm;
    variable ok : m(0 to 1, 5 to 6) := ((1, 2), (3, 4));
  begin
    report integer'image(am(2, 3)) & " " & integer'image(am(1, 1)) & " " & integer'image(am'left(2)) & " " &
      integer'image(am'high(1));
    am(2, 2) := 50;
    report integer'image(mm(1, 1)) & " " & integer'image(ams(4, 1)) & " " & integer'image(ams'left(1));
    corner(ok);
    corner(mm);
    report "not reached";
    wait;
  end process;
end architecture;
