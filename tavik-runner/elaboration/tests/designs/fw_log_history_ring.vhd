-- A logger that keeps its last messages: each message line is boxed with new line'(msg) in a node
-- of a list trimmed to a depth, looked up by sequence number (null qualified in returns), and dumped
-- oldest first; boxes and lines are freed as the list is trimmed.
use std.textio.all;

package history_pkg is
  type line_box is access line;
  type entry_t;
  type entry_ptr is access entry_t;
  type entry_t is record
    seq : positive;
    text : line_box;
    older : entry_ptr;
  end record;

  type history_t is protected
    procedure set_depth(n : positive);
    procedure add(msg : string);
    impure function lookup(seq : positive) return string;
    impure function kept return natural;
    procedure dump;
  end protected;
end package;

package body history_pkg is
  type history_t is protected body
    variable newest : entry_ptr := null;
    variable depth : positive := 3;
    variable next_seq : positive := 1;
    variable count : natural := 0;

    procedure trim is
      variable p : entry_ptr := newest;
      variable cut : entry_ptr;
    begin
      for i in 2 to depth loop
        exit when p = null;
        p := p.older;
      end loop;
      if p = null then
        return;
      end if;
      cut := p.older;
      p.older := null;
      while cut /= null loop
        p := cut.older;
        deallocate(cut.text.all);
        deallocate(cut.text);
        deallocate(cut);
        count := count - 1;
        cut := p;
      end loop;
    end procedure;

    procedure set_depth(n : positive) is
    begin
      depth := n;
      trim;
    end procedure;

    procedure add(msg : string) is
      variable l : line;
    begin
      write(l, "#" & integer'image(next_seq) & " @" & time'image(now) & " " & msg);
      newest := new entry_t'(seq => next_seq, text => new line'(l), older => newest);
      next_seq := next_seq + 1;
      count := count + 1;
      trim;
    end procedure;

    impure function find(seq : positive) return entry_ptr is
      variable p : entry_ptr := newest;
    begin
      while p /= null loop
        if p.seq = seq then
          return p;
        end if;
        p := p.older;
      end loop;
      return entry_ptr'(null);
    end function;

    impure function lookup(seq : positive) return string is
      variable p : entry_ptr := find(seq);
    begin
      if p = entry_ptr'(null) then
        return "(dropped)";
      end if;
      return p.text.all.all;
    end function;

    impure function kept return natural is
    begin
      return count;
    end function;

    procedure dump is
      variable order : integer_vector(1 to count);
      variable p : entry_ptr := newest;
      variable l : line;
    begin
      for i in count downto 1 loop
        order(i) := p.seq;
        p := p.older;
      end loop;
      for i in order'range loop
        write(l, "  " & lookup(order(i)));
        writeline(output, l);
      end loop;
    end procedure;
  end protected body;
end package body;

use std.textio.all;
use work.history_pkg.all;

entity tb is
end entity;

architecture test of tb is
  shared variable hist : history_t;
begin
  process
    variable l : line;
  begin
    hist.set_depth(4);
    for i in 1 to 6 loop
      hist.add("event " & integer'image(i * i));
      wait for 5 ns;
    end loop;
    write(l, "kept " & integer'image(hist.kept) & "; #2 " & hist.lookup(2) & "; #5 " & hist.lookup(5));
    writeline(output, l);
    hist.dump;
    hist.set_depth(2);
    write(l, "after shrinking, kept " & integer'image(hist.kept));
    writeline(output, l);
    hist.dump;
    hist.add("last words");
    hist.dump;
    wait;
  end process;
end architecture;
