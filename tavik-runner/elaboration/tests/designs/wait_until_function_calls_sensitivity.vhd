-- Wait conditions that call functions: a signal passed as an argument makes the wait sensitive to it, a
-- signal read inside an impure function does not, and an explicit sensitivity list wakes such a condition.
entity tb is end;
architecture a of tb is
  signal s, t : integer := 0;
  function big (x : integer) return boolean is begin return x > 2; end;
  impure function t_big return boolean is begin return t > 2; end;
begin
  s <= 1 after 1 ns, 3 after 2 ns, 5 after 3 ns;
  t <= 1 after 1 ns, 3 after 2 ns, 5 after 3 ns;
  a: process begin
    wait until big(s);
    report "a woke at " & time'image(now) & " s=" & integer'image(s);
    wait until big(s) and s'event;
    report "a woke again at " & time'image(now) & " s=" & integer'image(s);
    wait;
  end process;
  b: process begin
    wait until t_big;
    report "b never wakes";
    wait;
  end process;
  c: process begin
    wait on s until t_big for 10 ns;
    report "c woke at " & time'image(now) & " t=" & integer'image(t);
    wait;
  end process;
end;
