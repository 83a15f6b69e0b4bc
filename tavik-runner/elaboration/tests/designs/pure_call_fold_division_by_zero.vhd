-- A pure function called with constant arguments that divide by zero fails at its call, at run time.
entity tb is
end entity;

architecture bench of tb is
  function ratio(a, b : integer) return integer is
  begin
    return a / b;
  end function;
begin
  process
  begin
    report "ratio " & integer'image(ratio(9, 3));
    wait for 3 ns;
    report "ratio " & integer'image(ratio(1, 0));
    wait;
  end process;
end architecture;
