entity tb is end entity;
architecture sim of tb is
  procedure check(cond : boolean; msg : string; variable errs : inout natural) is
  begin
    if not cond then
      errs := errs + 1;
      assert false report "check failed: " & msg severity error;
    end if;
  end procedure;
begin
  process
    variable errs : natural := 0;
  begin
    check(1 + 1 = 2, "arith", errs);
    check(false, "deliberate one", errs);
    assert 3 > 4;
    assert false report "a warning" severity warning;
    report "plain note";
    check(now = 0 ns, "time", errs);
    check(false, "deliberate two", errs);
    report "errors " & integer'image(errs) severity warning;
    wait for 7 ns;
    assert errs = 0 report "test failed with " & integer'image(errs) & " errors" severity failure;
    report "unreachable";
    wait;
  end process;
end architecture;
