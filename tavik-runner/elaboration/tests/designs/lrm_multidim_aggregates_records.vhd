entity tb is
end entity tb;

architecture sim of tb is
  type char_grid is array (1 to 2, 1 to 3) of character;
  type int_grid is array (natural range <>, natural range <>) of integer;
  subtype low_half is natural range 0 to 3;
  type nibble_map is array (0 to 7) of bit;
  type rec is record
    name : string;
    data : bit_vector;
    id : natural;
  end record;
  type pair is record
    first, second : integer;
  end record;
  type pair_vec is array (natural range <>) of pair;

  function total(g : int_grid) return integer is
    variable s : integer := 0;
  begin
    for i in g'range(1) loop
      for j in g'range(2) loop
        s := s + g(i, j);
      end loop;
    end loop;
    return s;
  end function;

  function first_name(r : rec) return string is
  begin
    return r.name;
  end function;
begin
  process
    constant g : char_grid := ("abc", "def");
    constant ig : int_grid := ((1, 2, 3), (4, 5, 6));
    variable m : int_grid(0 to 2, 0 to 1) := (1 => (others => 7), others => (0 => 1, 1 => 2));
    variable nm : nibble_map := (low_half => '1', others => '0');
    variable r : rec(name(1 to 3), data(3 downto 0)) := (name => "bob", data => x"9", id => 1);
    constant rc : rec := (name => "alice", data => "01", id => 2);
    variable pv : pair_vec(0 to 2) := (others => (0, 0));
    variable row : string(1 to 3);
  begin
    assert g(2, 1) = 'd' and g(1, 3) = 'c';
    for j in 1 to 3 loop
      row(j) := g(2, j);
    end loop;
    assert row = "def";
    assert ig'length(1) = 2 and ig'length(2) = 3 and ig'left(1) = 0 and ig(1, 2) = 6;
    assert total(ig) = 21 and total(m) = 3 + 14 + 3;
    assert nm = "11110000";
    assert r.name = "bob" and r.data = "1001" and r.data'left = 3;
    assert rc.name'length = 5 and rc.data'length = 2 and first_name(rc) = "alice";
    pv(1) := (first => 5, second => -5);
    pv(2 to 2) := (0 => (3, 4));
    assert pv(1).first + pv(1).second = 0 and pv(2).second = 4 and pv(0) = (0, 0);
    -- a nested aggregate with ranges
    m := (0 to 1 => (0 => 9, 1 => 8), 2 => (others => 0));
    assert m(1, 0) = 9 and m(1, 1) = 8 and m(2, 1) = 0 and total(m) = 34;
    report "grid " & row & " " & integer'image(total(ig)) & " " & integer'image(total(m)) & " " & to_string(nm) & " " & first_name(rc) & " " & integer'image(rc.data'right);
    report "done";
    wait;
  end process;
end architecture sim;
