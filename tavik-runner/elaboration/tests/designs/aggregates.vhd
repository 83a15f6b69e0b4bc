entity tb is
end entity tb;

architecture sim of tb is
  type int_array is array (natural range <>) of integer;
  type pair is record
    first : integer;
    second : boolean;
  end record;
  type pair_array is array (0 to 1) of pair;
  type matrix is array (0 to 1) of int_array(0 to 2);
begin
  process
    variable v : int_array(1 to 4) := (1 => 10, 3 => 30, others => 7);
    variable w : bit_vector(0 to 7) := (0 to 2 => '1', 6 => '1', others => '0');
    variable pairs : pair_array := (0 => (first => 5, second => true), 1 => (6, false));
    variable m : matrix := ((1, 2, 3), others => (others => 4));
    variable a : integer := 1;
    variable b : integer := 2;
    variable s : string(1 to 3) := ('a', 'b', 'c');
    variable c1, c2 : character;
  begin
    for i in v'range loop
      report "v(" & integer'image(i) & ") = " & integer'image(v(i));
    end loop;
    if w = "11100010" then
      report "ranges";
    end if;
    report "pairs " & integer'image(pairs(0).first) & " " & boolean'image(pairs(0).second) & " " &
      integer'image(pairs(1).first) & " " & boolean'image(pairs(1).second);
    report "m " & integer'image(m(0)(2)) & " " & integer'image(m(1)(0));
    (a, b) := int_array'(b, a);
    report "swapped " & integer'image(a) & " " & integer'image(b);
    (c1, c2) := s(2 to 3);
    report "chars " & c1 & c2;
    v := (a, b, a + b, 0);
    report "positional " & integer'image(v(3));
    pairs(1) := (first => 9, others => true);
    report "named others " & integer'image(pairs(1).first) & " " & boolean'image(pairs(1).second);
    s := (others => 'z');
    report s;
    wait;
  end process;
end architecture sim;
