-- GHDL 2.0 does not parse selected variable assignments; the expected output follows the language.
entity tb is
end entity tb;

architecture sim of tb is
  type op is (add, sub, neg, nop);
  signal s : integer := 0;
begin
  process
    variable a, b, r : integer := 0;
    variable o : op;
    variable trace : string(1 to 4);
  begin
    for k in op loop
      o := k;
      a := 10;
      b := 3;
      with o select r :=
        a + b when add,
        a - b when sub,
        -a when neg,
        r when others;
      trace(op'pos(k) + 1) := character'val(character'pos('a') + (r mod 26));
      s <= r when r > 0 else -r;
      wait for 1 ns;
      assert s = abs r;
    end loop;
    a := 5 when s > 100 else 6 when s = 10 else 7;
    assert a = 6;
    assert trace = "nhqq" report trace;
    report "sequential " & trace & " " & integer'image(a) & " " & integer'image(s);
    wait;
  end process;
end architecture sim;
