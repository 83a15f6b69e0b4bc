-- A composite inout formal converted back into its actual takes its first value from the actual: an actual
-- of another type than the formal, not converted to it, is a located error.
entity tb is
end entity tb;

architecture sim of tb is
  subtype nibble is bit_vector(3 downto 0);
  function to_count(v : bit_vector) return integer is
  begin
    return v'length;
  end function;
  procedure flip(variable v : inout nibble) is
  begin
    v := not v;
  end procedure;
begin
  process
    variable k : integer := 3;
  begin
    flip(to_count(v) => k);
    report integer'image(k);
    wait;
  end process;
end architecture sim;
