-- Scalar elements of composite signals whose subtype has generic bounds: their signal attributes, force
-- and release, aggregate targets, signal actuals, and a forced value outside the range.
entity sub is generic (G : positive := 5); end;
architecture a of sub is
  subtype small is integer range 0 to G;
  subtype part is real range 0.0 to real(G);
  type rec is record i : small; x : part; n : integer; end record;
  type small_arr is array (natural range <>) of small;
  type pair is record a : small; b : integer; end record;
  signal r : rec := (0, 0.0, 0);
  signal sa : small_arr(0 to 2) := (others => 0);
  procedure bump(signal s : inout small) is begin s <= s + 1; end;
  procedure show(signal s : in small) is begin report "show " & integer'image(s); end;
begin
  process begin
    wait on r.i; report "r.i changed to " & integer'image(r.i);
    wait on sa(1); report "sa(1) changed to " & integer'image(sa(1));
    wait;
  end process;
  process
    variable v : integer := G + 1;
  begin
    r.i <= 3; r.x <= 1.5; sa(1) <= 2;
    wait for 1 ns;
    report "event " & boolean'image(r.i'event) & " last_value " & integer'image(r.i'last_value) & " last_event "
      & time'image(r.i'last_event) & " stable " & boolean'image(sa(1)'stable(2 ns)) & " x " & real'image(r.x'last_value);
    r.i <= force 1; sa(1) <= force G; r.x <= force part'high;
    wait for 1 ns;
    report "forced " & integer'image(r.i) & " " & integer'image(sa(1)) & " " & real'image(r.x);
    r.i <= release; sa(1) <= release; r.x <= release;
    wait for 1 ns;
    report "released " & integer'image(r.i) & " " & integer'image(sa(1)) & " " & real'image(r.x);
    (r.i, r.n) <= pair'(G, 7);
    wait for 1 ns;
    report "aggregate " & integer'image(r.i) & " " & integer'image(r.n);
    bump(sa(2)); show(r.i);
    wait for 1 ns;
    report "bumped " & integer'image(sa(2));
    r.i <= force v;
    report "not reached";
    wait;
  end process;
end;
entity tb is end;
architecture a of tb is begin
  u : entity work.sub generic map (G => 4);
end;
