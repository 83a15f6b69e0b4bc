-- Unconstrained record formals whose open fields are records associated in parts below their first level
-- (`r.a.b(0) => x`), or open fields associated as a whole through a conversion around them, which gives
-- the field the index range of the conversion's parameter subtype; values go in, come back out of inout
-- and out formals, and signal formals see and drive their actuals.
entity tb is
end entity tb;

architecture sim of tb is
  type inner is record
    b : bit_vector;
    m : integer;
  end record;
  type rec is record
    a : inner;
    n : integer;
  end record;
  type pair is record
    a : bit_vector;
    n : integer;
  end record;
  subtype nibble is bit_vector(3 downto 0);
  signal s0, s1 : bit := '0';
  signal sv : bit_vector(1 to 2) := "10";
  signal sn, sm : integer := 5;
  function to_int(b : nibble) return integer is
    variable r : integer := 0;
  begin
    for i in b'range loop
      r := r * 2 + bit'pos(b(i));
    end loop;
    return r;
  end function;
  function to_nibble(i : integer) return nibble is
    variable r : nibble;
  begin
    for k in r'reverse_range loop
      r(k) := bit'val((i / 2 ** k) mod 2);
    end loop;
    return r;
  end function;
  procedure show(r : rec) is
  begin
    report "b=" & to_string(r.a.b) & " " & integer'image(r.a.b'left) & " " & integer'image(r.a.b'right) &
           " m=" & integer'image(r.a.m) & " n=" & integer'image(r.n);
  end procedure;
  procedure bump(r : inout rec) is
  begin
    r.a.b := not r.a.b;
    r.a.m := r.a.m + r.a.b'length;
    r.n := r.n + 1;
  end procedure;
  procedure shift(p : inout pair) is
  begin
    report "a=" & to_string(p.a) & " " & integer'image(p.a'left) & " " & integer'image(p.a'right);
    p.a := p.a(p.a'left - 1 downto p.a'right) & '1';
    p.n := p.n + 1;
  end procedure;
  procedure fill(p : out pair) is
  begin
    p.a := (p.a'range => '1');
    p.n := p.a'length;
  end procedure;
  procedure show_signal(signal r : in rec) is
  begin
    report "b=" & to_string(r.a.b) & " " & integer'image(r.a.b'left) & " " & integer'image(r.a.b'right) &
           " m=" & integer'image(r.a.m) & " n=" & integer'image(r.n);
  end procedure;
  procedure drive_signal(signal r : out rec) is
  begin
    for i in r.a.b'range loop
      r.a.b(i) <= '1';
    end loop;
    r.a.m <= r.a.b'length;
    r.n <= r.a.b'left;
  end procedure;
begin
  process
    variable x : bit := '1';
    variable y : bit := '0';
    variable v : bit_vector(0 to 1) := "01";
    variable k : integer := 4;
    variable j : integer := 9;
  begin
    show(r.a.b(0) => x, r.a.b(1) => y, r.a.m => 3, r.n => k);
    show(r.a.b(5 to 6) => v, r.a.b(7) => '1', r.a.m => j, r.n => 0);
    bump(r.a.b(2) => x, r.a.b(3 to 4) => v, r.a.m => k, r.n => j);
    report "x=" & bit'image(x) & " v=" & to_string(v) & " k=" & integer'image(k) & " j=" & integer'image(j);
    k := 5;
    shift(to_int(p.a) => to_nibble(k), p.n => j);
    report "k=" & integer'image(k) & " j=" & integer'image(j);
    fill(to_int(p.a) => k, p.n => j);
    report "k=" & integer'image(k) & " j=" & integer'image(j);
    show_signal(r.a.b(0) => s0, r.a.b(1 to 2) => sv, r.a.m => sm, r.n => sn);
    drive_signal(r.a.b(3) => s0, r.a.b(4) => s1, r.a.m => sm, r.n => sn);
    wait for 1 ns;
    report bit'image(s0) & bit'image(s1) & " " & integer'image(sm) & " " & integer'image(sn);
    wait;
  end process;
end architecture sim;
