-- 'DELAYED of an array of records and of a record, as whole signals that other signals copy and as values
-- of elements and fields at later times, with 'EVENT of the delayed copies.
entity tb is end;
architecture a of tb is
  type pt is record x, y : integer; end record;
  type pts is array (0 to 1) of pt;
  signal p : pts := ((0, 0), (1, 1));
  signal r : pt := (5, 5);
  signal dp : pts;
  signal dr : pt;
begin
  dp <= p'delayed(2 ns);
  dr <= r'delayed;
  stim: process begin
    wait for 1 ns; p(1).y <= 9; r.x <= 6;
    wait for 1 ns; p(0) <= (3, 4);
    wait for 5 ns;
    report "p(1).y'delayed(3 ns)=" & integer'image(p(1).y'delayed(3 ns)) & " r'delayed(4 ns).x=" & integer'image(r'delayed(4 ns).x);
    wait;
  end process;
  mon: process (dp, dr) begin
    report time'image(now) & " dp=(" & integer'image(dp(0).x) & "," & integer'image(dp(0).y) & ")(" & integer'image(dp(1).x) & "," & integer'image(dp(1).y)
      & ") dr=(" & integer'image(dr.x) & "," & integer'image(dr.y) & ") dp'event=" & boolean'image(dp'event) & " dr.x'event=" & boolean'image(dr.x'event);
  end process;
end;
