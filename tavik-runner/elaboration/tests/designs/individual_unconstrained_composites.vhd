-- Record formals with unconstrained fields associated in parts take each field's bounds from its actual;
-- formals of several dimensions take each index range from the elements their parts name. Values are
-- copied in, and copied back out of inout and out formals; signal formals see and drive their actuals.
entity tb is
end entity tb;

architecture sim of tb is
  type rec is record
    a : bit_vector;
    n : integer;
    b : integer_vector;
  end record;
  type mat is array (natural range <>, natural range <>) of integer;
  type bits is array (natural range <>, natural range <>) of bit;
  signal sa, sb, sc, sd : bit := '0';
  signal sv : bit_vector(1 to 2) := "10";
  signal sw : bit_vector(7 downto 5);
  signal sn : integer := 5;
  signal si : integer_vector(2 to 4) := (1, 2, 3);
  signal so : integer_vector(0 to 1);
  procedure show(r : rec) is
  begin
    report "a=" & to_string(r.a) & " " & integer'image(r.a'left) & " " & integer'image(r.a'right) &
           " n=" & integer'image(r.n) & " b'length=" & integer'image(r.b'length) &
           " b(b'left)=" & integer'image(r.b(r.b'left));
  end procedure;
  procedure bump(r : inout rec) is
  begin
    r.a := not r.a;
    r.n := r.n + 1;
    for i in r.b'range loop
      r.b(i) := r.b(i) * 2;
    end loop;
  end procedure;
  function weight(r : rec) return integer is
  begin
    return r.a'length * 100 + r.n;
  end function;
  procedure sum(m : mat) is
    variable s : integer := 0;
  begin
    for i in m'range(1) loop
      for j in m'range(2) loop
        s := s + m(i, j) * (i * 10 + j);
      end loop;
    end loop;
    report "m " & integer'image(m'left(1)) & " " & integer'image(m'right(1)) & " " &
           integer'image(m'left(2)) & " " & integer'image(m'right(2)) & " sum=" & integer'image(s);
  end procedure;
  procedure fill(m : out mat) is
  begin
    for i in m'range(1) loop
      for j in m'range(2) loop
        m(i, j) := i * 10 + j;
      end loop;
    end loop;
  end procedure;
  procedure corners(signal m : in bits) is
  begin
    report integer'image(m'left(1)) & " " & integer'image(m'right(1)) & " " & integer'image(m'left(2)) &
           " " & integer'image(m'right(2)) & " " & bit'image(m(m'left(1), m'left(2))) &
           bit'image(m(m'right(1), m'right(2)));
  end procedure;
  procedure drive(signal m : out bits) is
  begin
    for i in m'range(1) loop
      for j in m'range(2) loop
        m(i, j) <= '1';
      end loop;
    end loop;
  end procedure;
  procedure show_signal(signal r : in rec) is
  begin
    report to_string(r.a) & " " & integer'image(r.a'left) & " " & integer'image(r.n) & " " &
           integer'image(r.b'length);
  end procedure;
  procedure drive_signal(signal r : out rec) is
  begin
    r.a <= (others => '1');
    r.n <= r.a'length;
    r.b <= (r.b'range => 9);
  end procedure;
begin
  process
    variable x : bit_vector(3 downto 1) := "110";
    variable y : integer_vector(0 to 1) := (5, 7);
    variable k : integer := 9;
    variable p, q, s, t : integer;
  begin
    show(r.a => x, r.n => 4, r.b => y);
    show(r.b => (1 => 3), r.a => "01", r.n => k);
    bump(r.a => x, r.n => k, r.b => y);
    report "x=" & to_string(x) & " k=" & integer'image(k) & " y=" & integer'image(y(0)) & "," &
           integer'image(y(1));
    report "weight=" & integer'image(weight(r.n => 7, r.b => y, r.a => "0101"));
    sum(m(1, 2) => 1, m(1, 3) => 2, m(2, 2) => 3, m(2, 3) => k);
    fill(m(0, 0) => p, m(0, 1) => q, m(1, 0) => s, m(1, 1) => t);
    report integer'image(p) & " " & integer'image(q) & " " & integer'image(s) & " " & integer'image(t);
    corners(m(2, 0) => sa, m(2, 1) => sb, m(3, 0) => sc, m(3, 1) => sv(1));
    drive(m(0, 0) => sa, m(0, 1) => sb, m(1, 0) => sc, m(1, 1) => sd);
    wait for 1 ns;
    report bit'image(sa) & bit'image(sb) & bit'image(sc) & bit'image(sd);
    show_signal(r.a => sv, r.n => sn, r.b => si);
    drive_signal(r.a => sw, r.n => sn, r.b => so);
    wait for 1 ns;
    report to_string(sw) & " " & integer'image(sn) & " " & integer'image(so(0)) & integer'image(so(1));
    wait;
  end process;
end architecture sim;
