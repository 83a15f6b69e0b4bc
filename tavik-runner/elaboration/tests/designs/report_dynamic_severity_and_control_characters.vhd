entity tb is end;
architecture a of tb is
  function sev(n : integer) return severity_level is
  begin
    return severity_level'val(n mod 4);
  end;
begin
  process
    variable lvl : severity_level;
  begin
    report "line one" & LF & "line two";
    report "";
    report "tab" & HT & "end";
    report "caf" & character'val(233);
    for i in 0 to 2 loop
      lvl := sev(i);
      report "dynamic " & severity_level'image(lvl) severity lvl;
    end loop;
    assert false report "dyn assert" severity sev(2);
    report "long " & string'(1 to 300 => 'x');
    wait;
  end process;
end;
