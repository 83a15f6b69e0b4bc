-- Array formals whose elements leave index ranges open, associated in parts below the elements: the first
-- element's parts give every element its bounds. In, inout and signal formals, a function call, and parts
-- below a field of an element (`m(0).a(1) => '1'`), and below the elements of an array field of a record
-- formal (`r.f(1).a => "10"`).
entity tb is
end entity;
architecture sim of tb is
  type rec is record
    a : bit_vector;
    b : integer;
  end record;
  type arr is array (natural range <>) of rec;
  type outer is record
    f : arr;
    n : integer;
  end record;
  procedure show(m : in arr) is
  begin
    for i in m'range loop
      report "m(" & integer'image(i) & ") a=" & to_string(m(i).a) & " a'left=" & integer'image(m(i).a'left)
        & " b=" & integer'image(m(i).b);
    end loop;
  end procedure;
  procedure bump(m : inout arr) is
  begin
    for i in m'range loop
      m(i).a := not m(i).a;
      m(i).b := m(i).b + 10;
    end loop;
  end procedure;
  function total(m : arr) return integer is
    variable t : integer := 0;
  begin
    for i in m'range loop
      t := t + m(i).b * m(i).a'length;
    end loop;
    return t;
  end function;
  procedure show_outer(r : in outer) is
  begin
    report "r.f'left=" & integer'image(r.f'left) & " r.f(2).a=" & to_string(r.f(2).a) & " n="
      & integer'image(r.n);
  end procedure;
  procedure watch(signal m : in arr) is
  begin
    report "signal m(1).a=" & to_string(m(1).a) & " m'length=" & integer'image(m'length);
  end procedure;
  signal s0, s1 : bit_vector(0 to 1) := "10";
  signal k : integer := 4;
begin
  process
    variable x, y : bit_vector(3 downto 0) := "0011";
    variable p, q : integer := 1;
  begin
    show(m(0).a => x(2 downto 0), m(0).b => 1, m(1).a => "110", m(1).b => 2);
    show(m(0).a(1) => '1', m(0).a(0) => '0', m(0).b => 5);
    bump(m(0).a => x, m(0).b => p, m(1).b => q, m(1).a => y(3 downto 0));
    report "x=" & to_string(x) & " y=" & to_string(y) & " p=" & integer'image(p) & " q=" & integer'image(q);
    report "total=" & integer'image(total(m(0).a => "101", m(0).b => 2, m(1).a => "111", m(1).b => 3));
    show_outer(r.f(1).a => "10", r.f(1).b => 1, r.f(2).a => s0, r.f(2).b => 2, r.n => 7);
    watch(m(0).a => s0, m(0).b => k, m(1).a => s1, m(1).b => k);
    wait;
  end process;
end architecture;
