entity tb is end;
architecture a of tb is
  type pair is record lo, hi : integer; end record;
  type iv is array (0 to 3) of integer;
  type rec is record p : pair; v : iv; b : bit; end record;
  signal s : rec := ((1, 2), (10, 20, 30, 40), '0');
  signal t : iv := (others => 0);
  procedure getp(r : out rec) is
  begin r := ((7, 8), (1, 2, 3, 4), '1'); end;
  procedure inc(r : inout rec) is
  begin r.p.lo := r.p.lo + 1; r.v(2) := r.v(2) + r.v(3); r.b := not r.b; end;
  procedure drive(signal o : out iv) is
  begin o <= (5, 6, 7, 8); end;
  procedure sdrive(signal o : out rec) is
  begin o.p <= (3, 4); o.v <= (9, 9, 9, 9); o.b <= '1'; end;
  function show(r : rec) return string is
  begin return integer'image(r.p.lo) & "," & integer'image(r.p.hi) & " " & integer'image(r.v(0)) &
    integer'image(r.v(1)) & integer'image(r.v(2)) & integer'image(r.v(3)) & " " & bit'image(r.b); end;
  signal a0, a1, a2, a3 : integer := 0;
begin
  process
    variable x : rec := ((0, 0), (0, 0, 0, 0), '0');
    variable lo, hi : integer := 0;
    variable vv : iv;
    variable b : bit;
  begin
    getp(r.p.lo => lo, r.p.hi => hi, r.v => vv, r.b => b);
    report integer'image(lo) & " " & integer'image(hi) & " " & integer'image(vv(3)) & " " & bit'image(b);
    lo := 5; hi := 6; vv := (1, 1, 1, 1);
    inc(r.p.lo => lo, r.p.hi => hi, r.v(0) => vv(3), r.v(1) => vv(2), r.v(2) => vv(1), r.v(3) => x.v(0), r.b => b);
    report integer'image(lo) & " " & integer'image(hi) & " " & integer'image(vv(1)) & " " & bit'image(b);
    inc(x); report show(x);
    drive(o(0) => a0, o(1) => a1, o(2) => a2, o(3) => a3);
    drive(t);
    sdrive(s);
    wait for 1 ns;
    report integer'image(a0) & integer'image(a1) & integer'image(a2) & integer'image(a3) & " " &
      integer'image(t(3)) & " " & show(s);
    wait;
  end process;
end;
