-- Records holding arrays of records, built by aggregates with nested others, compared and printed.
entity tb is
end entity;

architecture sim of tb is
  type pixel is record
    r, g : natural range 0 to 255;
    lit   : boolean;
  end record;
  type row is array (0 to 3) of pixel;
  type frame is record
    id    : integer;
    rows  : row;
    flags : bit_vector(1 to 3);
  end record;
  type frames is array (natural range <>) of frame;

  function sum(f : frame) return natural is
    variable s : natural := 0;
  begin
    for i in f.rows'range loop
      s := s + f.rows(i).r + f.rows(i).g;
      if f.rows(i).lit then
        s := s + 1000;
      end if;
    end loop;
    return s;
  end function;

  constant blank : frame := (id => 0, rows => (others => (lit => false, others => 0)), flags => (others => '0'));
begin
  process
    variable a : frame := (id => 1, rows => (1 => (r => 5, g => 6, lit => true), others => (1, 2, false)),
                           flags => "101");
    variable set : frames(0 to 2) := (others => blank);
  begin
    report "sum a " & integer'image(sum(a));
    report "sum blank " & integer'image(sum(blank));
    set(1) := a;
    set(2).rows(3) := (r => 200, g => 55, lit => true);
    set(2).rows(0 to 1) := (others => (r => 9, g => 9, lit => false));
    report "set1 " & integer'image(sum(set(1))) & " set2 " & integer'image(sum(set(2)));
    report "flags " & to_string(set(1).flags) & " " & to_string(set(0).flags);
    report "equal " & boolean'image(set(0) = blank) & " " & boolean'image(set(1) = a)
      & " " & boolean'image(set(2) = blank);
    a.rows := (others => a.rows(1));
    report "all lit " & integer'image(sum(a));
    set := (0 => a, others => (id => 7, rows => (others => (3, 4, true)), flags => (2 => '1', others => '0')));
    report "ids " & integer'image(set(0).id) & integer'image(set(1).id) & integer'image(set(2).id)
      & " " & to_string(set(2).flags) & " " & integer'image(sum(set(2)));
    wait;
  end process;
end architecture;
