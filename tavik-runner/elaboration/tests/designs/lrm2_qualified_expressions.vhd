-- The last qualified expression has a value outside its subtype: an error in VHDL-2008, which GHDL 2.0 does
-- not check; the expected output follows the language.
entity tb is
end entity tb;

architecture sim of tb is
  type state is (idle, busy, done);
  type light is (red, busy, green);
  type pair is record
    a : integer;
    b : character;
  end record;
  subtype small is integer range 0 to 9;
  function name_of (s : state) return string is
  begin
    return "state:" & state'image(s);
  end function;
  function name_of (l : light) return string is
  begin
    return "light:" & light'image(l);
  end function;
  function name_of (v : bit_vector) return string is
  begin
    return "bits:" & to_string(v);
  end function;
  function name_of (v : string) return string is
  begin
    return "str:" & v;
  end function;
begin
  process
    variable p : pair;
    variable k : small;
  begin
    assert name_of(state'(busy)) = "state:busy";
    assert name_of(light'(busy)) = "light:busy";
    assert name_of(bit_vector'("10")) = "bits:10";
    assert name_of(string'("10")) = "str:10";
    p := pair'(a => 4, b => 'z');
    assert p = pair'(4, 'z');
    k := small'(7);
    assert integer'(k + 1) = 8;
    assert bit_vector'(x"3") = "0011" and string'(1 => 'q') = "q";
    assert (bit_vector'("01") & '1') = "011";
    report name_of(light'(green)) & " " & name_of(bit_vector'(b"101")) & " " & integer'image(p.a);
    k := small'(k + 5);
    report "not reached";
    wait;
  end process;
end architecture sim;
