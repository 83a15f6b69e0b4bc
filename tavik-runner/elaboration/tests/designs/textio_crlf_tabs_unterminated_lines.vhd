-- Stimulus files as they arrive from other tools: lines ending in CR LF, fields separated by tabs, a last
-- line without a line end (written with the file's own WRITE of a string), and trailing blanks; reads skip
-- the format effectors as white space, the good flags tell a complete field from the line's remains.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

entity tb is
end entity;

architecture sim of tb is
begin
  process
    file f : text;
    variable l : line;
    variable n, k : integer;
    variable v : std_logic_vector(7 downto 0);
    variable word : string(1 to 4);
    variable good : boolean;
    variable lineno : natural := 0;
    variable total : integer := 0;
  begin
    file_open(f, "crlf.txt", write_mode);
    write(l, string'("10" & HT & "20" & CR));
    writeline(f, l);
    write(l, string'("  30 " & HT & " x""A5""" & CR));
    writeline(f, l);
    write(l, string'("word" & HT & "-7   " & CR));
    writeline(f, l);
    write(l, string'("" & CR));
    writeline(f, l);
    write(f, string'("99 100"));
    file_close(f);

    file_open(f, "crlf.txt", read_mode);
    while not endfile(f) loop
      readline(f, l);
      lineno := lineno + 1;
      if l'length = 0 then
        report "line " & integer'image(lineno) & " is empty";
      else
        report "line " & integer'image(lineno) & " has " & integer'image(l'length) & " characters, the last "
          & integer'image(character'pos(l(l'high)));
      end if;
      case lineno is
        when 1 | 5 =>
          read(l, n, good);
          read(l, k);
          total := total + n + k;
          read(l, n, good);
          report "two numbers, then good " & boolean'image(good) & " with " & integer'image(l'length) & " left";
        when 2 =>
          read(l, n);
          hread(l, v, good);
          report "number " & integer'image(n) & ", hread good " & boolean'image(good) & ", left "
            & integer'image(l'length);
          -- the literal's quotes are no hex digits: skip to them
          while l'length > 0 and l(l'low) /= '"' loop
            read(l, word(1));
          end loop;
          read(l, word(1));
          hread(l, v, good);
          report "after the quote: x" & to_hstring(v) & " good " & boolean'image(good);
        when 3 =>
          read(l, word, good);
          read(l, n, good);
          total := total + n;
          report word & " " & integer'image(n) & " good " & boolean'image(good);
          read(l, word, good);
          report "short word good " & boolean'image(good);
        when others =>
          read(l, n, good);
          report "nothing to read: good " & boolean'image(good);
      end case;
    end loop;
    file_close(f);
    report "total " & integer'image(total) & " over " & integer'image(lineno) & " lines";
    wait;
  end process;
end architecture;
