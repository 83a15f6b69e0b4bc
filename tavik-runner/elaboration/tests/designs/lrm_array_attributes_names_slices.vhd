entity tb is
end entity tb;

architecture sim of tb is
  type grid is array (1 to 3, 5 downto 2) of bit;
  type cube is array (natural range <>, natural range <>, natural range <>) of character;
  type word_arr is array (integer range <>) of bit_vector(3 downto 0);
  type rec is record
    f : word_arr(0 to 1);
    n : integer;
  end record;
  type rec_vec is array (positive range <>) of rec;
  signal sg : grid;
begin
  process
    variable g : grid;
    variable c : cube(0 to 1, 3 downto 3, 2 to 1);
    variable w : word_arr(-1 to 2) := (x"1", x"2", x"3", x"4");
    variable rv : rec_vec(1 to 2) := (others => ((x"A", x"B"), 7));
    variable s : string(10 downto 7) := "wxyz";
    variable t : string(1 to 0);
    variable count : natural := 0;
  begin
    assert g'length(1) = 3 and g'length(2) = 4 and g'length = 3;
    assert g'left(2) = 5 and g'right(2) = 2 and g'high(2) = 5 and g'low(2) = 2;
    assert g'ascending(1) and not g'ascending(2);
    assert sg'length(2) = 4 and sg'left(2) = 5;
    for i in g'reverse_range(2) loop
      count := count * 10 + i;
    end loop;
    assert count = 2345 report "reverse_range of dimension 2";
    assert c'length(1) = 2 and c'length(2) = 1 and c'length(3) = 0;
    assert c'left(3) = 2 and c'right(3) = 1 and c'ascending(3);
    assert w'element'length = 4 and w'element'left = 3;
    assert w(w'high)(0) = '0' and w(0)(1) = '1';
    assert rv(2).f(1) = x"B" and rv(1).f(0)(3) = '1' and rv(rv'low).n = 7;
    assert rv(1).f'length = 2 and rv(2).f(0)'left = 3;
    -- slices keep the direction of the prefix
    assert s(9 downto 8) = "xy" and s(8 downto 9)'length = 0 and s(7 downto 7) = "z";
    assert w(0 to 1) = (x"2", x"3") and w(1 to 0)'length = 0;
    assert t'length = 0 and t'left = 1 and t'right = 0;
    -- subtype and base attributes
    assert s'subtype'left = 10 and w'subtype'length = 4;
    assert integer'base'high = integer'high and natural'base'low = integer'low;
    -- a slice of a slice, an index into a slice
    assert w(-1 to 1)(0 to 1)(1) = x"3";
    assert s(10 downto 8)(9) = 'x';
    count := 0;
    for i in s'range loop
      count := count + character'pos(s(i)) - character'pos('w');
    end loop;
    report "arrays " & integer'image(count) & " " & integer'image(g'length(2)) & " " & s(9 downto 8) & " " & to_string(w(2)) & " " & integer'image(c'length(3));
    report "done";
    wait;
  end process;
end architecture sim;
