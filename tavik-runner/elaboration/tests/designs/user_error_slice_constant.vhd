-- A slice of a constant whose bounds lie outside the constant's index range.
entity tb is
end entity tb;

architecture sim of tb is
  constant word : bit_vector(7 downto 0) := x"A5";
  constant nibble : bit_vector(3 downto 0) := word(9 downto 6);
begin
  process
  begin
    report "nibble " & to_string(nibble);
    wait;
  end process;
end architecture sim;
