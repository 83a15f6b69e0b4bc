-- A log formatter of the kind verification libraries carry: printf-like formatting into a line, a
-- recursive number formatter with digit grouping, nested procedures that write their enclosing
-- subprogram's variables, and a protected log buffer that keeps lines and prints them sorted by time.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

package fmt_pkg is
  type arg_kind is (K_INT, K_STR, K_HEX, K_TIME);
  type arg_t is record
    kind : arg_kind;
    int : integer;
    str : string(1 to 24);
    len : natural;
  end record;
  type arg_array is array (natural range <>) of arg_t;
  impure function fmt(pattern : string; args : arg_array) return string;
  function grouped(n : integer) return string;
  function arg(i : integer) return arg_t;
  function arg(s : string) return arg_t;
  function hex(i : integer) return arg_t;
end package;

package body fmt_pkg is
  function grouped(n : integer) return string is
  begin
    if n < 0 then
      return "-" & grouped(-n);
    elsif n < 1000 then
      return integer'image(n);
    end if;
    return grouped(n / 1000) & "_" & justify(integer'image(n mod 1000), right, 3) ;
  end function;

  function arg(i : integer) return arg_t is
  begin
    return (K_INT, i, (others => ' '), 0);
  end function;

  function arg(s : string) return arg_t is
    variable a : arg_t := (K_STR, 0, (others => ' '), minimum(s'length, 24));
  begin
    a.str(1 to a.len) := s(s'low to s'low + a.len - 1);
    return a;
  end function;

  function hex(i : integer) return arg_t is
  begin
    return (K_HEX, i, (others => ' '), 0);
  end function;

  impure function fmt(pattern : string; args : arg_array) return string is
    variable l : line;
    variable next_arg : natural := args'low;
    variable i : positive := pattern'low;
    variable width : natural;

    procedure emit(s : string) is
    begin
      if width > s'length then
        write(l, (1 to width - s'length => ' ') & s);
      else
        write(l, s);
      end if;
      width := 0;
    end procedure;

    procedure emit_arg is
      variable a : arg_t;
    begin
      if next_arg > args'high then
        emit("<missing>");
        return;
      end if;
      a := args(next_arg);
      next_arg := next_arg + 1;
      case a.kind is
        when K_INT => emit(grouped(a.int));
        when K_STR => emit(a.str(1 to a.len));
        when K_HEX => emit(to_hstring(to_unsigned(a.int, 16)));
        when K_TIME => emit(time'image(a.int * 1 ns));
      end case;
    end procedure;
  begin
    width := 0;
    while i <= pattern'high loop
      if pattern(i) = '%' and i < pattern'high then
        i := i + 1;
        while pattern(i) >= '0' and pattern(i) <= '9' and i < pattern'high loop
          width := width * 10 + character'pos(pattern(i)) - character'pos('0');
          i := i + 1;
        end loop;
        if pattern(i) = 's' then
          emit_arg;
        elsif pattern(i) = '%' then
          emit("%");
        else
          emit("<bad %" & pattern(i) & ">");
        end if;
      else
        write(l, pattern(i));
      end if;
      i := i + 1;
    end loop;
    if next_arg <= args'high then
      write(l, string'(" (+" & integer'image(args'high - next_arg + 1) & " unused)"));
    end if;
    return l.all;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use std.textio.all;
use work.fmt_pkg.all;

package log_buffer_pkg is
  type log_buffer_t is protected
    procedure add(at : time; text : string);
    procedure flush;
    impure function size return natural;
  end protected;
end package;

package body log_buffer_pkg is
  type entry_t;
  type entry_ptr is access entry_t;
  type entry_t is record
    at : time;
    text : line;
    next_entry : entry_ptr;
  end record;

  type log_buffer_t is protected body
    variable head : entry_ptr;
    variable count : natural := 0;

    -- entries are kept sorted by time, stable for equal times
    procedure add(at : time; text : string) is
      variable e : entry_ptr := new entry_t'(at, new string'(text), null);
      variable p : entry_ptr;
    begin
      count := count + 1;
      if head = null or head.at > at then
        e.next_entry := head;
        head := e;
        return;
      end if;
      p := head;
      while p.next_entry /= null and p.next_entry.at <= at loop
        p := p.next_entry;
      end loop;
      e.next_entry := p.next_entry;
      p.next_entry := e;
    end procedure;

    procedure flush is
      variable l : line;
      variable e : entry_ptr;
    begin
      while head /= null loop
        e := head;
        write(l, justify(time'image(e.at), right, 12) & " | " & e.text.all);
        writeline(output, l);
        head := e.next_entry;
        deallocate(e.text);
        deallocate(e);
      end loop;
      count := 0;
    end procedure;

    impure function size return natural is
    begin
      return count;
    end function;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;
use work.fmt_pkg.all;
use work.log_buffer_pkg.all;

entity tb is
end entity;

architecture test of tb is
  shared variable logbuf : log_buffer_t;
  signal tick : natural := 0;
begin
  clock : process
  begin
    for i in 1 to 6 loop
      wait for 7 ns;
      tick <= i;
    end loop;
    wait;
  end process;

  -- two writers whose messages arrive out of time order in the buffer
  early : process
    variable name : line := new string'("early");
  begin
    wait until tick = 3;
    for back in 3 downto 1 loop
      logbuf.add(now - back * 5 ns, fmt("%s: step %4s of %s, id %s", (arg(name.all), arg(back), arg(3), hex(16#beef# + back))));
    end loop;
    wait;
  end process;

  late : process
    variable total : integer := 0;
    procedure accumulate(n : integer) is
      procedure add_squares(k : integer) is
      begin
        if k > 0 then
          total := total + k * k;
          add_squares(k - 1);
        end if;
      end procedure;
    begin
      add_squares(n);
    end procedure;
  begin
    wait until tick = 5;
    accumulate(100);
    logbuf.add(now, fmt("late: sum of squares %s, grouped %12s|", (arg(total), arg(-1234567))));
    logbuf.add(now, fmt("late: 100%% done, %s", (arg("no args left"), arg(1), arg(2))));
    logbuf.add(now - 30 ns, fmt("late: missing %s %s and a bad %d", (0 => arg(7))));
    logbuf.add(1 ns, fmt("%s", (0 => arg(integer'low + 1))));
    wait until tick = 6;
    report "flushing " & integer'image(logbuf.size) & " entries";
    logbuf.flush;
    report "after flush " & integer'image(logbuf.size);
    wait;
  end process;
end architecture;
