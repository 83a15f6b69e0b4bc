-- An inout formal whose actual is converted to the formal's type but whose value is not converted back
-- has no variable of its type to go to: a located error.
entity tb is
end entity tb;

architecture sim of tb is
  procedure scale(variable x : inout real) is
  begin
    x := x * 1.6;
  end procedure scale;
begin
  process
    variable n : integer := 3;
  begin
    scale(x => real(n));
    report integer'image(n);
    wait;
  end process;
end architecture sim;
