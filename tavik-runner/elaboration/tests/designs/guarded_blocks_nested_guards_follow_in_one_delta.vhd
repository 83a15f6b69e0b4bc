-- Nested guard expressions that read the GUARD of the enclosing block: the assignments of all three levels
-- take their values one delta after the signal that opens the outermost guard.
entity tb is end;
architecture a of tb is
  signal s, en, sel : bit := '0';
  signal q1, q2, q3 : bit := '0';
begin
  l1: block (s = '1') begin
    q1 <= guarded s;
    l2: block (guard and en = '1') begin
      q2 <= guarded s;
      l3: block (guard and sel = '1') begin
        q3 <= guarded s;
      end block;
    end block;
  end block;
  p: process
  begin
    en <= '1'; sel <= '1';
    wait for 1 ns;
    s <= '1';
    wait on s;
    report "s event q1=" & bit'image(q1) & " q2=" & bit'image(q2) & " q3=" & bit'image(q3);
    wait for 0 ns;
    report "delta1 q1=" & bit'image(q1) & " q2=" & bit'image(q2) & " q3=" & bit'image(q3);
    wait for 0 ns;
    report "delta2 q1=" & bit'image(q1) & " q2=" & bit'image(q2) & " q3=" & bit'image(q3);
    wait for 0 ns;
    report "delta3 q1=" & bit'image(q1) & " q2=" & bit'image(q2) & " q3=" & bit'image(q3);
    wait for 1 ns;
    report "later q1=" & bit'image(q1) & " q2=" & bit'image(q2) & " q3=" & bit'image(q3);
    wait;
  end process;
end;
