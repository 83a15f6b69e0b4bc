entity tb is
end entity tb;

architecture sim of tb is
  function must_be_even (n : integer) return integer is
  begin
    assert n mod 2 = 0 report "odd size " & integer'image(n) severity failure;
    return n;
  end function;
  constant size : integer := must_be_even(7);
begin
  process
  begin
    report "not reached " & integer'image(size);
    wait;
  end process;
end architecture sim;
