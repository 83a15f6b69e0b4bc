-- A string generic of the top set by the run's assignment, its bounds from the text.
entity tb is
  generic (n : integer := 3; s : string := "x"; b : bit_vector := "0");
end entity tb;

architecture sim of tb is
begin
  process
  begin
    report integer'image(n) & " " & s;
    report "b " & to_string(b) & " of " & integer'image(b'length) & ", s'left " & integer'image(s'left);
    wait;
  end process;
end architecture sim;
