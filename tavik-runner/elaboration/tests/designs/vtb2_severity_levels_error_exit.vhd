-- Every severity level through report, assert and a procedure that
-- forwards its severity argument; the error does not stop the run but
-- its exit status is the one an error leaves, and the failure ends it.
entity tb is
end entity;

architecture bench of tb is
  procedure log(msg : string; level : severity_level := note) is
  begin
    report "[" & severity_level'image(level) & "] " & msg severity level;
  end procedure;

  function count_of(level : severity_level) return natural is
  begin
    return severity_level'pos(level) + 1;
  end function;
begin
  process
    variable v : integer := 3;
  begin
    report "plain report";
    report "explicit note" severity note;
    assert v = 3 report "silent when true" severity failure;
    assert v = 4;
    assert v = 4 report "assertion warning with message" severity warning;
    for s in severity_level loop
      if s /= failure then
        log("level " & integer'image(severity_level'pos(s)) & " count " & integer'image(count_of(s)), s);
      end if;
    end loop;
    log("default level");
    wait for 3 ns;
    assert v > 10 report "value " & integer'image(v) & " is too small" severity error;
    wait for 2 ns;
    report "after the error the run goes on at " & time'image(now);
    assert severity_level'high = failure and severity_level'succ(warning) = error
      report "severity order" severity failure;
    report severity_level'image(severity_level'value("WARNING")) & " parsed";
    log("last words", failure);
    report "not reached" severity note;
    wait;
  end process;
end architecture;
