-- A stimulus file as test benches keep them: the bench writes it, then reads it back line by line until
-- ENDFILE. Each command line holds fields of several types (an integer, a hexadecimal vector, a word, a
-- time, a boolean and a character); comment lines, blank lines, lines of blanks and tabs, trailing
-- blanks and tabs and lines ended by CR LF (READLINE drops the CR) are all met on the way; a READLINE
-- after the last line ends the run.
library ieee;
use ieee.std_logic_1164.all;
use std.textio.all;

entity tb is
end entity;

architecture bench of tb is
  constant CR : character := character'val(13);
begin
  process
    file stimulus : text;
    variable l : line;
    variable o : line;
    variable c : character;
    variable count : integer;
    variable data : std_logic_vector(11 downto 0);
    variable word : string(1 to 4);
    variable delay : time;
    variable enable : boolean;
    variable tag : character;
    variable tag_text : string(1 to 1);
    variable ok : boolean;
    variable n : natural;
    variable line_number : natural := 0;
    variable commands : natural := 0;
    variable skipped : natural := 0;
  begin
    file_open(stimulus, "stimulus.txt", write_mode);
    write(l, string'("# count data word delay enable tag"));
    writeline(stimulus, l);
    write(l, string'("1 A5F load 10 ns TRUE x"));
    writeline(stimulus, l);
    writeline(stimulus, l);
    write(l, string'("  -- an indented comment"));
    writeline(stimulus, l);
    write(l, string'("  2   0c3  stor  2.5 us   FALSE y   "));
    writeline(stimulus, l);
    write(l, "3" & HT & "fff" & HT & "nop_" & HT & "0 fs" & HT & "True" & HT & "z" & HT);
    writeline(stimulus, l);
    write(l, string'("   " & HT & "  "));
    writeline(stimulus, l);
    write(l, "-4 123 jump 7 ps False q" & CR);
    writeline(stimulus, l);
    write(l, "# a comment ended by CR LF" & CR);
    writeline(stimulus, l);
    write(l, "+5 800 halt 1 ms TRUE !" & CR);
    writeline(stimulus, l);
    write(l, string'("6 XYZ bad_ 1 ns TRUE b"));
    writeline(stimulus, l);
    write(l, string'("7 001"));
    writeline(stimulus, l);
    file_close(stimulus);

    file_open(stimulus, "stimulus.txt", read_mode);
    while not endfile(stimulus) loop
      readline(stimulus, l);
      line_number := line_number + 1;
      -- The first character that is neither a blank nor a tab decides what the line is.
      c := ' ';
      while l'length > 0 and (l(l'left) = ' ' or l(l'left) = HT) loop
        read(l, c);
      end loop;
      if l'length = 0 or l(l'left) = '#' or (l(l'left) = '-' and l'length > 1 and l(l'left + 1) = '-') then
        skipped := skipped + 1;
        write(o, string'("line "));
        write(o, line_number);
        write(o, string'(" skipped, "));
        write(o, l'length);
        write(o, string'(" characters"));
        writeline(output, o);
        next;
      end if;
      read(l, count, ok);
      if ok then hread(l, data, ok); end if;
      if ok then
        sread(l, word, n);
        ok := n = word'length;
      end if;
      if ok then read(l, delay, ok); end if;
      if ok then read(l, enable, ok); end if;
      if ok then
        sread(l, tag_text, n);
        tag := tag_text(1);
        ok := n = 1;
      end if;
      write(o, string'("line "));
      write(o, line_number);
      if not ok then
        write(o, string'(": bad command, rest ["));
        write(o, l.all);
        write(o, string'("]"));
        writeline(output, o);
        next;
      end if;
      commands := commands + 1;
      write(o, string'(": count="));
      write(o, count);
      write(o, string'(" data="));
      write(o, to_hstring(data));
      write(o, string'(" word="));
      write(o, word);
      write(o, string'(" delay="));
      write(o, delay, right, 0, ps);
      write(o, string'(" enable="));
      write(o, enable);
      write(o, string'(" tag="));
      write(o, tag);
      write(o, string'(" rest="));
      write(o, l'length);
      if l'length > 0 and l(l'right) = CR then
        write(o, string'(" ends in CR"));
      end if;
      writeline(output, o);
    end loop;
    report "commands " & integer'image(commands) & ", skipped " & integer'image(skipped);
    -- Reading on at the end of the file is an error.
    readline(stimulus, l);
    report "not reached";
    wait;
  end process;
end architecture;
