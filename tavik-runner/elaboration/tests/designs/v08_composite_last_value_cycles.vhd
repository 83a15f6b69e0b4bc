-- 'LAST_VALUE of a composite signal is its value before the last simulation cycle with an event on it:
-- elements that changed in earlier cycles keep their current value. Records, arrays of arrays and slices
-- (whose own last event may be earlier than the whole signal's), and 'LAST_EVENT and 'LAST_ACTIVE of
-- composites, which take the most recent element.
entity tb is end entity;
architecture sim of tb is
  type pair is record
    a : integer;
    b : bit;
  end record;
  type words is array (0 to 1) of bit_vector(3 downto 0);
  signal r : pair := (1, '0');
  signal v : bit_vector(7 downto 0) := x"00";
  signal w : words := (x"1", x"2");
begin
  process
    variable rv : pair;
    variable wv : words;
  begin
    r.a <= 2;
    v(0) <= '1';
    w <= (x"A", x"B");
    wait for 0 ns;
    r.b <= '1';
    v(7) <= '1';
    w(1) <= x"C";
    wait for 0 ns;
    rv := r'last_value;
    wv := w'last_value;
    report "record " & integer'image(rv.a) & " " & bit'image(rv.b) & " element " & integer'image(r.a'last_value);
    report "vector " & to_string(v'last_value) & " low slice " & to_string(v(3 downto 0)'last_value) &
           " high slice " & to_string(v(7 downto 4)'last_value) & " bit " & bit'image(v(0)'last_value);
    report "words " & to_string(wv(0)) & " " & to_string(wv(1)) & " element " & to_string(w(0)'last_value);
    wait for 1 ns;
    v(1) <= '1';
    w(0) <= x"A";  -- active without an event
    wait for 2 ns;
    report "last_event " & time'image(v'last_event) & " " & time'image(v(7 downto 4)'last_event) & " " &
           time'image(r'last_event) & " " & time'image(w'last_event);
    report "last_active " & time'image(v'last_active) & " " & time'image(w'last_active) & " " &
           time'image(w(1)'last_active);
    report "after the last event " & to_string(v'last_value) & " " & to_string(v(7 downto 4)'last_value);
    wait;
  end process;
end architecture;
