-- 'SUCC of a subtype stops at the subtype's high bound, not at its base type's: an error in VHDL-2008, which
-- GHDL 2.0 does not report at run time. The expected output follows the language.
entity tb is
end entity tb;

architecture sim of tb is
  subtype small is integer range 1 to 5;
begin
  process
    variable s : small := 4;
    variable n : integer;
  begin
    n := small'succ(s);
    report "succ " & integer'image(n);
    s := 5;
    n := small'succ(s);
    report "not reached " & integer'image(n);
    wait;
  end process;
end architecture sim;
