-- Report messages the way a logger builds them: a multi-line table in one report (LF inside the
-- message), a tab-separated record, a message of several thousand characters built in a loop, an
-- empty message, and the default messages of assert at each severity.
entity tb is
end entity;

architecture bench of tb is
  function repeat(s : string; n : natural) return string is
  begin
    if n = 0 then
      return "";
    end if;
    return s & repeat(s, n - 1);
  end function;
begin
  process
    variable long : string(1 to 4000);
  begin
    report "summary:" & LF & "  passed 12" & LF & "  failed 0";
    report "id" & HT & "name" & HT & "value";
    for i in long'range loop
      long(i) := character'val(character'pos('a') + i mod 26);
    end loop;
    report "long message of " & integer'image(long'length) & " chars ending " & long(3990 to 4000) & " [" &
      long(1 to 3000) & "]";
    report "";
    report repeat("ab", 5) & "|" & repeat("-", 0) & "|";
    assert false severity note;
    assert false severity warning;
    assert false;
    wait;
  end process;
end architecture;
