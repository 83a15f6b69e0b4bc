-- TO_STRING, TO_HSTRING and TO_OSTRING of vector generics at elaboration.
entity unit is
  generic (b : bit_vector := x"A5"; flags : boolean_vector := (true, false, true); n : integer_vector := (1, -2));
end;

architecture rtl of unit is
  constant text : string := to_string(b) & " " & to_hstring(b) & " " & to_ostring(b) & " " &
                            to_string(b(b'left to b'left + 2)) & " " & integer'image(flags'length) & " " &
                            boolean'image(flags(flags'left)) & " " & integer'image(n(n'right));
begin
  assert false report text severity note;
end;

entity tb is end;

architecture a of tb is
begin
  u0 : entity work.unit;
  u1 : entity work.unit generic map (b => "1111000011", flags => (0 => false), n => (3 to 5 => 9));
end;
