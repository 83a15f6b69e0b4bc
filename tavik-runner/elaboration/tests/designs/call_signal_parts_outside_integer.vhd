-- A part of an unconstrained signal formal whose bound lies outside INTEGER, the index subtype of the
-- formal, is an error rather than a formal too long to lay out.
entity tb is
end;
architecture a of tb is
  signal a : bit_vector(3 downto 0) := "1010";
  signal c : bit := '1';
  procedure show(signal s : in bit_vector) is
  begin
    report to_string(s) & " length " & integer'image(s'length);
  end;
begin
  process
  begin
    show(s(4) => c, s(5 to 2147483648) => a(3 downto 2));
    wait;
  end process;
end;
