entity tb is
end entity tb;

architecture sim of tb is
  function checked_div (a, b : integer) return integer is
  begin
    assert b /= 0 report "checked_div: divisor is zero" severity failure;
    return a / b;
  end function;
begin
  process
    variable q : integer;
  begin
    q := checked_div(10, 3);
    report "quotient " & integer'image(q);
    wait for 5 ns;
    q := checked_div(q, q - 3);
    report "not reached " & integer'image(q);
    wait;
  end process;
end architecture sim;
