-- GHDL 2.0 gives integer'low for the negation of integer'low, whose value lies outside integer: an error in
-- the language; the expected output follows the language.
entity tb is
end entity tb;

architecture sim of tb is
begin
  process
    variable v : integer := integer'low;
    variable r : integer;
  begin
    report "before " & integer'image(v);
    r := -v;
    report "not reached " & integer'image(r);
    wait;
  end process;
end architecture sim;
