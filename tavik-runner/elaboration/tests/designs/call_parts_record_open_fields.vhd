-- Unconstrained record formals whose open fields are themselves associated in parts: each such field takes
-- the index range that its parts span, in the direction of its index subtype; values are copied in, and
-- back out of inout and out formals; signal formals see and drive their actuals.
entity tb is
end entity tb;

architecture sim of tb is
  type rec is record
    a : bit_vector;
    n : integer;
    b : integer_vector;
  end record;
  signal s0, s1, s2 : bit := '0';
  signal sv : bit_vector(1 to 2) := "10";
  signal sn : integer := 5;
  signal si : integer_vector(0 to 1) := (7, 8);
  procedure show(r : rec) is
  begin
    report "a=" & to_string(r.a) & " " & integer'image(r.a'left) & " " & integer'image(r.a'right) &
           " n=" & integer'image(r.n) & " b'length=" & integer'image(r.b'length) & " b(b'right)=" &
           integer'image(r.b(r.b'right));
  end procedure;
  procedure bump(r : inout rec) is
  begin
    r.a := not r.a;
    r.n := r.n + r.a'length;
    for i in r.b'range loop
      r.b(i) := r.b(i) * 2;
    end loop;
  end procedure;
  procedure show_signal(signal r : in rec) is
  begin
    report to_string(r.a) & " " & integer'image(r.a'left) & " " & integer'image(r.a'right) & " " &
           integer'image(r.n) & " " & integer'image(r.b'length);
  end procedure;
  procedure drive_signal(signal r : out rec) is
  begin
    for i in r.a'range loop
      r.a(i) <= '1';
    end loop;
    r.n <= r.a'length;
    r.b <= (r.b'range => 3);
  end procedure;
begin
  process
    variable x : bit := '1';
    variable y : bit := '0';
    variable v : bit_vector(0 to 1) := "01";
    variable k : integer := 4;
    variable p : integer := 9;
    variable q : integer := 4;
    variable w : integer_vector(5 to 6) := (1, 2);
  begin
    show(r.a(0) => x, r.a(1) => y, r.n => k, r.b => w);
    show(r.a(2 to 3) => v, r.a(4) => '1', r.n => 1, r.b(3) => p, r.b(1 to 2) => w);
    bump(r.a(1) => x, r.a(2 to 3) => v, r.n => k, r.b(0) => p, r.b(1) => q);
    report "x=" & bit'image(x) & " v=" & to_string(v) & " k=" & integer'image(k) & " p=" & integer'image(p) &
           " q=" & integer'image(q);
    show_signal(r.a(0) => s0, r.a(1 to 2) => sv, r.n => sn, r.b(4) => sn, r.b(5 to 6) => si);
    drive_signal(r.a(3) => s1, r.a(4) => s2, r.n => sn, r.b(0 to 1) => si);
    wait for 1 ns;
    report bit'image(s1) & bit'image(s2) & " " & integer'image(sn) & " " & integer'image(si(0)) &
           integer'image(si(1));
    wait;
  end process;
end architecture sim;
