use std.textio.all;
entity tb is
end entity;
architecture a of tb is
begin
  process
    file f : text;
    variable l : line;
    variable r : real;
    variable t : time;
    variable b : boolean;
    variable bv : bit_vector(3 downto 0);
    variable c : character;
    variable s : string(1 to 3);
    variable ok : boolean;
    variable i : integer;
  begin
    file_open(f, "mix16.txt", write_mode);
    write(l, 3.5);
    write(l, ' ');
    write(l, 25 ns);
    write(l, ' ');
    write(l, true);
    write(l, ' ');
    write(l, bit_vector'("1001"));
    write(l, string'(" xyz"));
    writeline(f, l);
    write(l, 42, right, 6);
    write(l, string'("|"));
    write(l, 7, left, 4);
    write(l, string'("|"));
    write(l, 2.0 / 3.0, right, 10, 3);
    writeline(f, l);
    write(l, string'("abc"));
    writeline(f, l);
    file_close(f);
    file_open(f, "mix16.txt", read_mode);
    readline(f, l);
    read(l, r); read(l, t); read(l, b); read(l, bv); read(l, c); read(l, s);
    report "r=" & real'image(r) & " t=" & time'image(t) & " b=" & boolean'image(b) & " bv=" & to_string(bv) & " c='" & c & "' s=" & s;
    readline(f, l);
    report "line2=[" & l.all & "] len=" & integer'image(l'length);
    readline(f, l);
    read(l, i, ok);
    report "ok=" & boolean'image(ok) & " remaining=" & l.all;
    assert endfile(f) severity error;
    file_close(f);
    deallocate(l);
    wait;
  end process;
end architecture;
