-- Postponed processes and a postponed assertion run once at the end of a time step and see the values of
-- its last delta; a postponed process that waits on a signal resumes in the time step of its event.
entity tb is end;
architecture a of tb is
  signal a, b, c : integer := 0;
begin
  p: process begin
    a <= 1; wait for 0 ns;
    b <= a + 1; wait for 0 ns;
    c <= b + 1; wait for 0 ns;
    a <= 10; wait for 5 ns;
    a <= 20; b <= 21;
    wait;
  end process;
  q: process (a) begin
    report "q a=" & integer'image(a) & " b=" & integer'image(b) & " c=" & integer'image(c);
  end process;
  pp: postponed process (a, b, c) begin
    report "pp a=" & integer'image(a) & " b=" & integer'image(b) & " c=" & integer'image(c) & " " & time'image(now);
  end process;
  postponed assert c = 0 or c = 3 report "post c=" & integer'image(c) severity note;
  pw: postponed process begin
    wait on b;
    report "pw b=" & integer'image(b) & " ev=" & boolean'image(b'event) & " " & time'image(now);
  end process;
end;
