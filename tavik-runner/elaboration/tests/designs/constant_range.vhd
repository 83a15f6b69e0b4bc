-- A constant whose value, given by a generic, lies outside its subtype: an elaboration error.
entity tb is
  generic (g : integer := 9);
end entity tb;

architecture sim of tb is
  constant c : integer range 0 to 7 := g;
begin
  process
  begin
    report "c=" & integer'image(c);
    wait;
  end process;
end architecture sim;
