use std.textio.all;

entity tb is
end entity tb;

architecture sim of tb is
begin
  process
    file f : text open write_mode is "forms.txt";
    variable l : line;
    variable b : bit;
    variable bv : bit_vector(7 downto 0);
    variable bo : boolean;
    variable c : character;
    variable i : integer;
    variable r : real;
    variable t : time;
    variable s : string(1 to 4);
    variable ok : boolean;
    variable len : natural;
  begin
    -- writes with justification and field widths
    write(l, 42, right, 6);
    write(l, string'("|"));
    write(l, 42, left, 6);
    write(l, string'("|"));
    write(l, true, right, 6);
    write(l, string'("|"));
    write(l, bit_vector'("1011"), left, 6);
    write(l, string'("|"));
    write(l, 2.5, right, 8, 3);
    write(l, string'("|"));
    write(l, 15 ns, left, 10, ns);
    write(l, string'("|"));
    write(l, 1500 ps, right, 9, ns);
    writeline(f, l);
    write(l, string'("1 10100101 TRUE x -17 3.25 20 ns abcd"));
    writeline(f, l);
    write(l, string'("  hex A5 oct 245  word=value"));
    writeline(f, l);
    write(l, string'("bad 12x"));
    writeline(f, l);
    file_close(f);

    file_open(f, "forms.txt", read_mode);
    readline(f, l);
    assert l.all = "    42|42    |  TRUE|1011  |   2.500|15 ns     |   1.5 ns" report "formatted '" & l.all & "'";
    writeline(output, l);
    readline(f, l);
    read(l, b);
    read(l, bv);
    read(l, bo);
    read(l, c);  -- the space before x
    read(l, c);
    read(l, i);
    read(l, r);
    read(l, t);
    read(l, c);
    read(l, s);
    assert b = '1' and bv = x"A5" and bo and c = ' ' and i = -17 and r = 3.25 and t = 20 ns and s = "abcd"
      report "reads " & to_string(bv) & " " & integer'image(i) & " " & real'image(r) & " " & time'image(t) & " [" & s & "]";
    assert l'length = 0;
    readline(f, l);
    sread(l, s, len);
    assert s(1 to len) = "hex" and len = 3 report "sread " & s(1 to len);
    hread(l, bv, ok);
    assert ok and bv = x"A5";
    sread(l, s, len);
    oread(l, bv, ok);
    assert ok and bv = x"A5" report "oread";
    read(l, c);
    read(l, c);
    read(l, s);
    assert s = "word" report "word " & s;
    readline(f, l);
    sread(l, s, len);
    read(l, i, ok);
    assert ok and i = 12 report "integer before x";
    read(l, i, ok);
    assert not ok report "no integer at x";
    read(l, c, ok);
    assert ok and c = 'x' and l'length = 0;
    assert endfile(f);
    file_close(f);
    write(l, string'("to output "));
    write(l, 3.0e-5);
    writeline(output, l);
    report "done";
    wait;
  end process;
end architecture sim;
