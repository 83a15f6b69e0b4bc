entity tb is
end entity tb;
architecture sim of tb is
  type pair is record a, b : integer; end record;
  type mixed is record flag : boolean; t : time; c : character; end record;
  signal f : boolean; signal t : time; signal c : character;
begin
  process
    variable x, y : integer;
    variable m : mixed := (true, 5 ns, 'z');
    variable bv : boolean;
    variable tv : time;
    variable cv : character;
  begin
    -- Aggregates of variables and signals as targets of record values.
    (x, y) := pair'(3, 4);
    report "x " & integer'image(x) & " y " & integer'image(y);
    (x, y) := pair'(y, x);
    report "swap " & integer'image(x) & " " & integer'image(y);
    (bv, tv, cv) := m;
    report boolean'image(bv) & " " & time'image(tv) & " " & cv;
    (f, t, c) <= m;
    wait for 0 ns;
    report "signals " & boolean'image(f) & " " & time'image(t) & " " & c;
    wait;
  end process;
end architecture sim;
