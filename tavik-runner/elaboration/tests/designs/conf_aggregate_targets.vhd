entity tb is
end entity tb;

architecture sim of tb is
  type pair is record
    hi, lo : bit_vector(3 downto 0);
  end record;
  signal word : bit_vector(7 downto 0) := x"00";
  signal hi, lo : bit_vector(3 downto 0);
  signal a, b, c : bit;
  signal p : pair;
  function str (v : bit_vector) return string is
    variable s : string(1 to v'length);
    variable k : positive := 1;
  begin
    for i in v'range loop
      s(k) := bit'image(v(i))(2);
      k := k + 1;
    end loop;
    return s;
  end function str;
begin
  (hi, lo) <= word;
  (a, b, c) <= word(2 downto 0);
  process
    variable x, y : integer;
    variable v : bit_vector(0 to 3);
    variable q : bit;
  begin
    word <= x"A5";
    wait for 1 ns;
    report "hi " & str(hi) & " lo " & str(lo) & " abc " & bit'image(a) & bit'image(b) & bit'image(c);
    (x, y) := integer_vector'(3, 4);
    (v(0), v(1), v(2), q) := bit_vector'("1011");
    (p.lo, p.hi) <= pair'(x"3", x"C");
    v(3) := '0';
    wait for 1 ns;
    report "x " & integer'image(x) & " y " & integer'image(y) & " v " & str(v) & " q " & bit'image(q) & " p "
      & str(p.hi) & str(p.lo);
    (word(3 downto 0), word(7 downto 4)) <= bit_vector'(x"F0");
    wait for 1 ns;
    report "word " & str(word) & " hi " & str(hi);
    wait;
  end process;
end architecture sim;
