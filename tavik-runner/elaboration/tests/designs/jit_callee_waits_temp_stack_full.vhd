-- A procedure keeps a string on the temp stack across its waits, then asks for a text that the temp
-- stack has no room for: the located error of the interpreter, after the suspensions inside the call.
entity tb is end;
architecture sim of tb is
  procedure waits_then_grows(digits : natural; label_text : string) is
    variable kept : string(1 to 64) := (others => 'k');
    variable x : real := 2.25;
  begin
    for i in 1 to 3 loop
      wait for 1 ns;
      report label_text & integer'image(i) & " " & kept(1 to 4) & " " & to_string(x, 3);
    end loop;
    report "x = " & to_string(x, digits);
  end procedure;
begin
  process
  begin
    waits_then_grows(2, "first ");
    waits_then_grows(natural'high, "second ");
    report "not reached";
    wait;
  end process;
end;
