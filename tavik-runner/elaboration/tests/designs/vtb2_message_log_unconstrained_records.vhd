-- A transcript logger built from records with unconstrained string and
-- vector fields: messages are allocated, kept in a list inside a
-- protected type declared in the process, overloaded methods log
-- different payloads, and a filtered dump is written to output.
library ieee;
use ieee.std_logic_1164.all;
use std.textio.all;

entity tb is
end entity;

architecture bench of tb is
  type level_t is (debug, info, warn, fatal);
  type message_t is record
    level : level_t;
    stamp : time;
    source : string;
    payload : std_logic_vector;
  end record;
  type message_ptr is access message_t;

  impure function make(level : level_t; source : string; payload : std_logic_vector) return message_t is
  begin
    return (level => level, stamp => now, source => source, payload => payload);
  end function;
begin
  process
    type entry_t;
    type entry_ptr is access entry_t;
    type entry_t is record
      msg : message_ptr;
      next_entry : entry_ptr;
    end record;

    type transcript_t is protected
      procedure log(m : message_t);
      procedure log(level : level_t; source : string);
      procedure log(source : string; value : integer);
      impure function count(min_level : level_t) return natural;
      procedure dump(min_level : level_t);
    end protected;

    type transcript_t is protected body
      variable first, last : entry_ptr;
      variable total : natural := 0;

      procedure log(m : message_t) is
        variable e : entry_ptr := new entry_t'(msg => new message_t'(m), next_entry => null);
      begin
        if last = null then first := e; else last.next_entry := e; end if;
        last := e;
        total := total + 1;
      end procedure;

      procedure log(level : level_t; source : string) is
      begin
        log(make(level, source, "-"));
      end procedure;

      procedure log(source : string; value : integer) is
        variable bits : std_logic_vector(7 downto 0);
      begin
        for i in bits'range loop
          bits(i) := '1' when (value / 2 ** i) mod 2 = 1 else '0';
        end loop;
        log(make(info, source, bits));
      end procedure;

      impure function count(min_level : level_t) return natural is
        variable e : entry_ptr := first;
        variable n : natural := 0;
      begin
        while e /= null loop
          if e.msg.level >= min_level then n := n + 1; end if;
          e := e.next_entry;
        end loop;
        return n;
      end function;

      procedure dump(min_level : level_t) is
        variable e : entry_ptr := first;
        variable l : line;
      begin
        while e /= null loop
          if e.msg.level >= min_level then
            write(l, e.msg.stamp, right, 8, ns);
            write(l, string'(" "));
            write(l, level_t'image(e.msg.level), left, 6);
            write(l, e.msg.source);
            write(l, string'(" ["));
            write(l, integer'image(e.msg.payload'length));
            write(l, string'("] "));
            write(l, to_string(e.msg.payload));
            writeline(output, l);
          end if;
          e := e.next_entry;
        end loop;
      end procedure;
    end protected body;

    variable transcript : transcript_t;
    variable m : message_t(source(1 to 5), payload(3 downto 0));
  begin
    transcript.log(debug, "reset released");
    wait for 5 ns;
    transcript.log("counter", 13);
    m := make(warn, "fifo ", "1X0Z");
    transcript.log(m);
    wait for 10 ns;
    transcript.log(make(fatal, "checker: mismatch on lane 3", x"DEAD_BEEF"));
    transcript.log("counter", 200);
    report "messages: all " & integer'image(transcript.count(debug)) & ", info+ " &
      integer'image(transcript.count(info)) & ", warn+ " & integer'image(transcript.count(warn));
    report "record fields " & m.source & " " & to_string(m.payload) & " " & integer'image(m.payload'left);
    transcript.dump(info);
    wait;
  end process;
end architecture;
