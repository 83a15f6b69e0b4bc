-- An inout actual shorter than the constrained formal: the call fails at the actual, before the
-- procedure runs.
entity tb is
end entity;

architecture sim of tb is
  subtype byte is bit_vector(7 downto 0);

  procedure invert(v : inout byte) is
  begin
    report "inverting";
    v := not v;
  end procedure;
begin
  process
    variable full : byte := x"0F";
    variable nibble : bit_vector(3 downto 0) := "1010";
  begin
    invert(full);
    report "full " & to_string(full);
    invert(v => nibble);
    report "not reached";
    wait;
  end process;
end architecture;
