library ieee;
use ieee.std_logic_1164.all;
use std.textio.all;

-- Reading line-oriented data files: comments start with '#', blank lines are skipped, and every message
-- names the file and line it is about.
package text_files_pkg is
  type text_source_t is record
    name     : string(1 to 64);
    name_len : natural;
    line_no  : natural;
  end record;

  function source(name : string) return text_source_t;

  -- The next line holding data, without its comment; l is null at the end of the file.
  procedure next_data_line(file f : text; src : inout text_source_t; l : inout line);
  -- The next word of a line, or "" when none is left.
  procedure read_word(l : inout line; word : inout line);
  function where(src : text_source_t) return string;
  function to_lower(s : string) return string;
end package;

package body text_files_pkg is
  procedure strip_comment(l : inout line) is
    variable kept : line;
  begin
    for i in l'range loop
      if l(i) = '#' then
        kept := new string'(l(l'low to i - 1));
        deallocate(l);
        l := kept;
        return;
      end if;
    end loop;
  end procedure;

  function is_blank(s : string) return boolean is
  begin
    for i in s'range loop
      if s(i) /= ' ' and s(i) /= HT then
        return false;
      end if;
    end loop;
    return true;
  end function;

  procedure next_data_line(file f : text; src : inout text_source_t; l : inout line) is
  begin
    loop
      if l /= null then
        deallocate(l);
      end if;
      if endfile(f) then
        l := null;
        return;
      end if;
      readline(f, l);
      src.line_no := src.line_no + 1;
      strip_comment(l);
      exit when not is_blank(l.all);
    end loop;
  end procedure;

  procedure read_word(l : inout line; word : inout line) is
    variable c     : character;
    variable ok    : boolean;
    variable buf   : string(1 to 32);
    variable n     : natural := 0;
  begin
    if word /= null then
      deallocate(word);
    end if;
    -- skip blanks
    while l'length > 0 and (l(l'low) = ' ' or l(l'low) = HT) loop
      read(l, c, ok);
    end loop;
    while l'length > 0 and l(l'low) /= ' ' and l(l'low) /= HT and n < buf'length loop
      read(l, c, ok);
      n := n + 1;
      buf(n) := c;
    end loop;
    word := new string'(buf(1 to n));
  end procedure;

  function source(name : string) return text_source_t is
    variable src : text_source_t := (name => (others => ' '), name_len => name'length, line_no => 0);
  begin
    src.name(1 to name'length) := name;
    return src;
  end function;

  function where(src : text_source_t) return string is
  begin
    return src.name(1 to src.name_len) & ":" & integer'image(src.line_no);
  end function;

  function to_lower(s : string) return string is
    variable r : string(1 to s'length) := s;
  begin
    for i in r'range loop
      if r(i) >= 'A' and r(i) <= 'Z' then
        r(i) := character'val(character'pos(r(i)) + 32);
      end if;
    end loop;
    return r;
  end function;
end package body;
