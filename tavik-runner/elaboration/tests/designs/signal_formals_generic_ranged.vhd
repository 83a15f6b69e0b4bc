-- Scalar signal formals whose subtype has generic bounds: read, waited on, assigned, and an assignment
-- outside the formal's range.
entity sub is generic (G : positive := 5); end;
architecture a of sub is
  subtype small is integer range 0 to G;
  signal s, t : small := 0;
  procedure bump(signal x : inout small; k : integer) is begin x <= x + k; end;
  procedure show(signal x : in small) is
  begin
    report "show " & integer'image(x) & " event " & boolean'image(x'event) & " last " & integer'image(x'last_value);
  end;
  procedure wait_for_value(signal x : in small; v : small) is
  begin
    while x /= v loop wait on x; end loop;
    report "reached " & integer'image(v);
  end;
begin
  process begin wait_for_value(t, 3); wait; end process;
  process begin
    bump(s, 1); bump(t, 2); wait for 0 ns; show(s);
    wait for 1 ns; bump(t, 1); wait for 1 ns; show(t);
    bump(s, G); wait for 1 ns;
    report "not reached";
    wait;
  end process;
end;
entity tb is end;
architecture a of tb is begin
  u : entity work.sub generic map (G => 4);
end;
