use std.textio.all;

entity tb is
end entity tb;

architecture sim of tb is
begin
  process
    file f : text;
    variable l : line;
    variable n : integer;
    variable r : real;
    variable t : time;
    variable b : bit_vector(1 to 4);
    variable c : character;
    variable good : boolean;
    variable lines_read : natural := 0;
  begin
    file_open(f, "conf_tio.txt", write_mode);
    write(l, string'("12 -7 0.25 15 ns 1010"));
    writeline(f, l);
    writeline(f, l);
    write(l, string'("  x  abc"));
    writeline(f, l);
    write(l, integer'(42), right, 6);
    write(l, ' ');
    write(l, 1.5e3, left, 10, 2);
    write(l, 2 us, right, 8, ns);
    writeline(f, l);
    file_close(f);
    file_open(f, "conf_tio.txt", read_mode);
    while not endfile(f) loop
      readline(f, l);
      lines_read := lines_read + 1;
      report "line " & integer'image(lines_read) & " length " & integer'image(l'length) & ": [" & l.all & "]";
      case lines_read is
        when 1 =>
          read(l, n);
          read(l, n, good);
          report "n " & integer'image(n) & " good " & boolean'image(good);
          read(l, r);
          read(l, t);
          read(l, b);
          report "r " & real'image(r) & " t " & time'image(t) & " b " & bit'image(b(1)) & bit'image(b(4))
            & " rest " & integer'image(l'length);
          read(l, n, good);
          report "at end good " & boolean'image(good);
        when 2 =>
          read(l, c, good);
          report "empty line read good " & boolean'image(good);
        when 3 =>
          read(l, n, good);
          report "integer from text good " & boolean'image(good) & " left " & integer'image(l'length);
          read(l, c);
          read(l, c);
          report "char [" & c & "]";
        when others =>
          read(l, n);
          read(l, r);
          read(l, t);
          report "n " & integer'image(n) & " r " & real'image(r) & " t " & time'image(t);
      end case;
    end loop;
    file_close(f);
    wait;
  end process;
end architecture sim;
