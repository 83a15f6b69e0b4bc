-- Records whose elements are unconstrained records and arrays of unconstrained arrays (VHDL-2008),
-- constrained by objects, aggregates and function results; 'SUBTYPE of such a parameter.
entity tb is
end entity;

architecture sim of tb is
  type field is record
    key   : string;
    value : bit_vector;
  end record;
  type message is record
    head : field;
    body_words : integer_vector;
  end record;
  type lines is array (natural range <>) of string;

  function make(k : string; n : natural) return message is
    variable words : integer_vector(1 to n);
  begin
    for i in words'range loop
      words(i) := i * i;
    end loop;
    -- GHDL 2.0 fails on the range choice known only at run time inside this aggregate.
    return (head => (key => k, value => (1 to n => '1')), body_words => words);
  end function;

  function mirror(m : message) return message is
    variable r : m'subtype;
  begin
    r := m;
    for i in m.body_words'range loop
      r.body_words(i) := m.body_words(m.body_words'right - i + m.body_words'left);
    end loop;
    r.head.value := not m.head.value;
    return r;
  end function;

  function show(m : message) return string is
    variable s : string(1 to 0);
  begin
    return m.head.key & "=" & to_string(m.head.value) & " words " & integer'image(m.body_words'length)
      & " first " & integer'image(m.body_words(m.body_words'left));
  end function;

  signal sig : message(head(key(1 to 2), value(3 downto 0)), body_words(0 to 1)) :=
    (head => (key => "ab", value => "0110"), body_words => (7, 8));
begin
  process
    variable m : message(head(key(1 to 3), value(1 to 2)), body_words(1 to 2));
    variable text : lines(0 to 1)(1 to 4) := ("abcd", "efgh");
  begin
    report show(make("x", 3));
    m := make("key", 2);
    report show(m) & " " & show(mirror(m));
    report show(sig) & " left " & integer'image(sig.head.value'left);
    report text(1) & text(0)(2 to 3) & " " & integer'image(text'element'length);
    text(0)(1) := 'z';
    report text(0);
    m := make("toolong", 2);
    wait;
  end process;
end architecture;
