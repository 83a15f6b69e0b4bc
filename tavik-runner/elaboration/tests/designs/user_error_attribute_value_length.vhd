-- The value given to a user-defined attribute must belong to the attribute's subtype: a non-static value of
-- the wrong length is an error when the `attribute ... is` item is elaborated.
entity tb is
end entity;

architecture a of tb is
  subtype nibble is bit_vector(0 to 3);
  attribute code : nibble;
  impure function wide(n : integer) return bit_vector is
    variable r : bit_vector(0 to n - 1) := (others => '1');
  begin
    return r;
  end function;
  signal s : bit;
  attribute code of s : signal is wide(5);
begin
  process
  begin
    report to_string(s'code);
    wait;
  end process;
end architecture;
