-- Array aggregates with range choices, 'RANGE choices, others and sliding into targets of other bounds;
-- two-dimensional aggregates with nested others.
entity tb is
end entity;

architecture sim of tb is
  type grid is array (1 to 3, 0 to 3) of integer;
  type nibbles is array (natural range <>) of bit_vector(3 downto 0);

  function image(g : grid) return string is
    variable s : string(1 to 15);
    variable k : positive := 1;
  begin
    for i in g'range(1) loop
      for j in g'range(2) loop
        s(k) := character'val(character'pos('0') + g(i, j));
        k := k + 1;
      end loop;
      s(k) := '|';
      k := k + 1;
    end loop;
    return s;
  end function;
begin
  process
    variable v : bit_vector(7 downto 0);
    variable u : bit_vector(0 to 7);
    variable g : grid := (others => (others => 0));
    variable n : nibbles(0 to 3);
  begin
    v := (7 downto 6 => '1', 1 => '1', others => '0');
    report "v " & to_string(v);
    u := (v'range => '1');
    report "u " & to_string(u);
    u := v;
    report "slid " & to_string(u) & " " & bit'image(u(0));
    v := (0 to 3 => '1', others => '0');
    report "v low " & to_string(v);
    g := (2 => (1 to 2 => 5, others => 1), others => (0 => 9, others => 2));
    report "g " & image(g);
    g := (1 | 3 => (others => 7), 2 => (3 downto 2 => 4, 0 | 1 => 3));
    report "g " & image(g);
    n := (1 to 2 => x"F", others => (0 => '1', others => '0'));
    report "n " & to_hstring(n(0)) & to_hstring(n(1)) & to_hstring(n(2)) & to_hstring(n(3));
    n := (n'high downto 2 => "1010", others => "0101");
    report "n " & to_hstring(n(0)) & to_hstring(n(1)) & to_hstring(n(2)) & to_hstring(n(3));
    u := (u'low => '1', u'high => '1', others => '0');
    report "ends " & to_string(u);
    wait;
  end process;
end architecture;
