library ieee;
use ieee.std_logic_1164.all;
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
    variable b : boolean;
    variable c : character;
    variable s : string(1 to 4);
    variable v : bit_vector(7 downto 0);
    variable good : boolean;
    variable lines : natural := 0;
  begin
    file_open(f, "values.txt", write_mode);
    write(l, string'("12 -3"));
    writeline(f, l);
    write(l, string'("2.5 7 ns TRUE"));
    writeline(f, l);
    write(l, string'("word 3C x"));
    writeline(f, l);
    file_close(f);
    file_open(f, "values.txt", read_mode);
    readline(f, l);
    read(l, n, good);
    report "integer " & integer'image(n) & " " & boolean'image(good);
    read(l, n);
    report "integer " & integer'image(n);
    read(l, n, good);
    report "past the end " & boolean'image(good);
    readline(f, l);
    read(l, r, good);
    report "real " & real'image(r) & " " & boolean'image(good);
    read(l, t, good);
    report "time " & time'image(t) & " " & boolean'image(good);
    read(l, b);
    report "boolean " & boolean'image(b);
    readline(f, l);
    read(l, s);
    report "string " & s;
    hread(l, v, good);
    report "hex " & to_hstring(v) & " " & boolean'image(good);
    read(l, c);
    read(l, c);
    report "character " & c;
    read(l, n, good);
    report "integer from x " & boolean'image(good);
    report "at end " & boolean'image(endfile(f));
    file_close(f);
    file_open(f, "values.txt", read_mode);
    while not endfile(f) loop
      readline(f, l);
      lines := lines + 1;
    end loop;
    file_close(f);
    report "lines " & integer'image(lines);
    wait;
  end process;
end architecture sim;
