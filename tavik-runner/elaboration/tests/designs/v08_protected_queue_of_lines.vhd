-- A message log kept as a queue of lines in a protected type: textio writes build each entry, entries
-- are popped in order with their lengths, the queue holds an access to a record of an access string and
-- a severity, and a filter counts entries of each severity; two processes log concurrently.
use std.textio.all;

package log_pkg is
  type log_t is protected
    procedure add(level : severity_level; msg : string);
    impure function pending return natural;
    impure function head_level return severity_level;
    impure function pop return string;
    impure function count(level : severity_level) return natural;
  end protected;
  shared variable log : log_t;
end package;

package body log_pkg is
  type log_t is protected body
    type entry_t;
    type entry_ptr is access entry_t;
    type entry_t is record
      level : severity_level;
      text : line;
      next_entry : entry_ptr;
    end record;
    type counts_t is array (severity_level) of natural;
    variable head, tail : entry_ptr;
    variable n : natural := 0;
    variable counts : counts_t := (others => 0);

    procedure add(level : severity_level; msg : string) is
      variable e : entry_ptr := new entry_t;
      variable l : line;
    begin
      write(l, string'("["));
      write(l, now, right, 8, ns);
      write(l, string'("] "));
      write(l, severity_level'image(level), left, 8);
      write(l, msg);
      e.level := level;
      e.text := l;
      if tail = null then
        head := e;
      else
        tail.next_entry := e;
      end if;
      tail := e;
      n := n + 1;
      counts(level) := counts(level) + 1;
    end procedure;

    impure function pending return natural is
    begin
      return n;
    end function;

    impure function head_level return severity_level is
    begin
      assert head /= null report "log empty" severity failure;
      return head.level;
    end function;

    impure function pop return string is
      variable e : entry_ptr := head;
      impure function take(length : natural) return string is
        variable text : string(1 to length) := e.text.all;
      begin
        deallocate(e.text);
        deallocate(e);
        return text;
      end function;
    begin
      assert e /= null report "log empty" severity failure;
      head := e.next_entry;
      if head = null then
        tail := null;
      end if;
      n := n - 1;
      return take(e.text'length);
    end function;

    impure function count(level : severity_level) return natural is
    begin
      return counts(level);
    end function;
  end protected body;
end package body;

use std.textio.all;
use work.log_pkg.all;

entity tb is
end entity;

architecture sim of tb is
begin
  a : process
  begin
    for i in 1 to 3 loop
      log.add(note, "a step " & integer'image(i));
      wait for 3 ns;
    end loop;
    log.add(error, "a failed check");
    wait;
  end process;

  b : process
  begin
    wait for 2 ns;
    log.add(warning, "b slow");
    wait for 5 ns;
    log.add(note, "b done");
    wait;
  end process;

  drain : process
    variable l : line;
    variable level : severity_level;
    variable out_line : line;
  begin
    wait for 20 ns;
    report "pending " & integer'image(log.pending) & " notes " & integer'image(log.count(note))
      & " warnings " & integer'image(log.count(warning)) & " errors " & integer'image(log.count(error));
    while log.pending > 0 loop
      level := log.head_level;
      write(l, log.pop);
      write(out_line, l.all & " (" & integer'image(l'length) & ") " & severity_level'image(level));
      deallocate(l);
      writeline(output, out_line);
    end loop;
    deallocate(l);
    wait;
  end process;
end architecture;
