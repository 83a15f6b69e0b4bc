-- A stimulus script read line by line with textio: each line holds a command word, a time, an
-- integer, a real, a boolean, a bit and a bit vector read with the typed read procedures (checking the
-- good flags), comments and blank lines skipped, and a malformed line reported and skipped.
use std.textio.all;

entity tb is
end entity;

architecture bench of tb is
begin
  process
    file script : text;
    variable l : line;
    variable cmd : string(1 to 5);
    variable t : time;
    variable n : integer;
    variable r : real;
    variable b : boolean;
    variable bt : bit;
    variable bv : bit_vector(3 downto 0);
    variable ok : boolean;
    variable c : character;
    variable line_no : natural := 0;
  begin
    file_open(script, "script.txt", write_mode);
    write(l, string'("# stimulus for the bench"));
    writeline(script, l);
    write(l, string'("write 10 ns 42 1.5 true 1 1010"));
    writeline(script, l);
    writeline(script, l);
    write(l, string'("read  2 us  -7 -2.5e-3 FALSE 0 0011"));
    writeline(script, l);
    write(l, string'("wait  oops 1 1.0 true 1 0000"));
    writeline(script, l);
    write(l, string'("idle  5 ps 0 0.0 true 1 11"));
    writeline(script, l);
    file_close(script);

    file_open(script, "script.txt", read_mode);
    while not endfile(script) loop
      readline(script, l);
      line_no := line_no + 1;
      if l'length = 0 then
        report "line " & integer'image(line_no) & ": blank";
        next;
      end if;
      read(l, c);
      if c = '#' then
        report "line " & integer'image(line_no) & ": comment";
        next;
      end if;
      cmd(1) := c;
      read(l, cmd(2 to 5));
      read(l, t, ok);
      if not ok then
        report "line " & integer'image(line_no) & ": bad time after " & cmd severity warning;
        next;
      end if;
      read(l, n, ok);
      read(l, r, ok);
      read(l, b, ok);
      read(l, bt, ok);
      read(l, bv, ok);
      report "line " & integer'image(line_no) & ": " & cmd & " " & time'image(t) & " " & integer'image(n) & " " &
        real'image(r) & " " & boolean'image(b) & " " & bit'image(bt) & " " & to_string(bv) & " good " &
        boolean'image(ok) & " left " & integer'image(l'length);
    end loop;
    file_close(script);
    wait;
  end process;
end architecture;
