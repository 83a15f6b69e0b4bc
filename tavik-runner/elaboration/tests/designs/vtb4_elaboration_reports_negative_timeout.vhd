-- A bench's set-up done while the design elaborates: an impure function that reports (with a
-- warning severity and the time) while a constant of the architecture is elaborated, assertions whose
-- severity is computed by a function call, and a wait whose timeout comes from a signal holding a
-- negative time, which stops the run with a run-time error.
entity tb is
end entity;

architecture bench of tb is
  impure function announce(s : string) return natural is
  begin
    report "elaborating " & s & " at " & time'image(now) severity warning;
    return s'length;
  end function;
  constant n : natural := announce("tb");
  signal d : time := -3 ns;
  function sev(k : natural) return severity_level is
  begin
    return severity_level'val(k mod 4);
  end function;
begin
  process
  begin
    for i in 0 to 2 loop
      assert false report "level " & integer'image(i) severity sev(i);
    end loop;
    report "n " & integer'image(n);
    wait for d;
    report "after negative wait";
    wait;
  end process;
end architecture;
