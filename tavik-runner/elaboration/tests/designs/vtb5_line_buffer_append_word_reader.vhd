-- A message formatter that works on line buffers the way textio-based loggers do: procedures with
-- inout line parameters that append fields, a function returning a fixed-width left-justified
-- column, swrite/sread-free concatenation through line'all, reading back words from a line with
-- read of a string of each word's length, and deallocation of every buffer.
use std.textio.all;

entity tb is
end entity;

architecture bench of tb is
  procedure append(l : inout line; s : string) is
    variable old : line := l;
  begin
    if old = null then
      l := new string'(s);
    else
      l := new string'(old.all & s);
      deallocate(old);
    end if;
  end procedure;

  function column(s : string; width : positive) return string is
    variable r : string(1 to width) := (others => '.');
  begin
    if s'length >= width then
      return s(s'left to s'left + width - 1);
    end if;
    r(1 to s'length) := s;
    return r;
  end function;

  procedure next_word(l : inout line; word : out line) is
    variable c : character;
    variable n : natural := 0;
  begin
    while l'length > 0 and l(l'left) = ' ' loop
      read(l, c);
    end loop;
    while n < l'length and l(l'left + n) /= ' ' loop
      n := n + 1;
    end loop;
    word := new string(1 to n);
    if n > 0 then
      read(l, word.all);
    end if;
  end procedure;
begin
  process
    variable msg, w : line;
    variable count : natural := 0;
  begin
    append(msg, column("status", 10));
    append(msg, column("ok", 4));
    append(msg, column("a_very_long_field_name", 8));
    append(msg, "|end");
    report "line " & msg.all & " length " & integer'image(msg'length);
    deallocate(msg);
    msg := new string'("  alpha beta   gamma delta  ");
    loop
      next_word(msg, w);
      exit when w'length = 0;
      count := count + 1;
      report "word " & integer'image(count) & " '" & w.all & "' rest " & integer'image(msg'length);
      deallocate(w);
    end loop;
    deallocate(w);
    deallocate(msg);
    report "words " & integer'image(count) & " buffers freed " & boolean'image(msg = null and w = null);
    wait;
  end process;
end architecture;
