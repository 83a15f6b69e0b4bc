-- 'ELEMENT and 'SUBTYPE in declarations: objects, subtypes and arrays of the element follow the prefix's
-- subtype, also through a subtype declared as m'ELEMENT of an element-constrained signal. (GHDL 2.0 fails
-- on these declarations; written with the subtypes spelled out it gives the same output.)
entity tb is
end entity;

architecture sim of tb is
  type matrix is array (natural range <>) of bit_vector;
  signal m : matrix(0 to 2)(5 downto 2);
  signal word : bit_vector(11 downto 4);
  subtype row_t is m'element;
  type rows is array (natural range <>) of m'element;
  subtype word_t is word'subtype;
  constant names : string := "alpha";
begin
  process
    variable r : row_t;
    variable rs : rows(1 to 2);
    variable w : word_t := x"A5";
    variable e : w'element;
    variable copy : names'subtype;
    variable index : integer;
    variable nested : rs'element;
    variable c : copy'element;
  begin
    report "row " & integer'image(r'left) & " " & integer'image(r'right) & " len "
      & integer'image(r'length);
    report "rows " & integer'image(rs(2)'left) & " " & integer'image(rs'length) & " "
      & integer'image(nested'high);
    report "word " & integer'image(w'left) & " " & integer'image(w'low) & " " & to_hstring(w)
      & " e " & bit'image(e);
    copy := "bravo";
    c := copy(copy'right);
    report "copy " & copy & " " & integer'image(copy'left) & " " & c;
    r := w(7 downto 4);
    rs := (r, not r);
    report "r " & to_string(r) & " rs " & to_string(rs(1)) & to_string(rs(2));
    index := 0;
    for i in word_t'range loop
      index := index + i;
    end loop;
    report "sum of indices " & integer'image(index);
    m(1) <= rs(2);
    wait for 0 ns;
    report "m " & to_string(m(1)) & " " & boolean'image(m(1) = row_t'("1010"));
    copy := names & c;
    wait;
  end process;
end architecture;
