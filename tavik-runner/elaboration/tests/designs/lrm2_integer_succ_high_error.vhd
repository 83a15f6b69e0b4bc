-- GHDL 2.0 stops with an internal error on small'base'succ at elaboration; the expected output follows the
-- language.
entity tb is
end entity tb;

architecture sim of tb is
  subtype small is integer range 1 to 5;
begin
  process
    variable v : integer := integer'high - 1;
    variable s : small := 5;
  begin
    v := integer'succ(v);
    assert small'pred(s) = 4 and small'rightof(1) = 2 and small'base'succ(s) = 6;
    report "at " & integer'image(v) & " " & integer'image(small'rightof(4));
    v := integer'succ(v);
    report "not reached";
    wait;
  end process;
end architecture sim;
