-- Pure functions called with constant arguments whose runs report, fail an assertion or divide by zero:
-- each report shows at every call, when and where the run makes it, and the failure ends the run.
entity tb is
end entity;

architecture bench of tb is
  function noted(x : integer) return integer is
  begin
    report "noted " & integer'image(x);
    return x + 1;
  end function;

  function positive_only(x : integer) return integer is
  begin
    assert x > 0 report "x must be positive" severity failure;
    return x;
  end function;

  function ratio(a, b : integer) return integer is
  begin
    return a / b;
  end function;
begin
  process
    variable v : integer := 0;
  begin
    for i in 1 to 2 loop
      v := v + noted(4);
    end loop;
    report "v " & integer'image(v);
    wait for 5 ns;
    report "ratio " & integer'image(ratio(7, 2));
    v := positive_only(3);
    wait for 5 ns;
    v := positive_only(0);
    report "not reached";
    wait;
  end process;

  process
  begin
    wait for 20 ns;
    report "ratio " & integer'image(ratio(1, 0));
    wait;
  end process;
end architecture;
