-- Deallocating through a second copy of an access value that was deallocated already does nothing.
entity tb is
end entity tb;

architecture sim of tb is
  type int_ptr is access integer;
begin
  process
    variable p, q : int_ptr;
  begin
    p := new integer'(3);
    q := p;
    deallocate(p);
    assert p = null report "p is not null" severity error;
    deallocate(q);
    deallocate(q);
    report "after the second deallocate";
    wait;
  end process;
end architecture sim;
