-- Composite generics of the top from their defaults: a string and an unconstrained bit_vector.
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
