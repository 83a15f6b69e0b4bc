-- A transcript package: a file object declared in the package, opened and closed by procedures with
-- a status check, every message mirrored to the file and to the console; levels parsed back from the
-- file with 'value and a case on fixed-length strings, and a tally kept in a record with a line field.
use std.textio.all;

package transcript_pkg is
  type level_t is (info, warn, fail);
  file transcript : text;

  type tally_t is record
    counts : integer_vector(0 to 2);
    last : line;
  end record;

  procedure transcript_open(name : string; ok : out boolean);
  procedure transcript_close;
  procedure print(level : level_t; msg : string);
  procedure tally_file(name : string; variable t : inout tally_t);
  function tag_of(level : level_t) return string;
end package;

package body transcript_pkg is
  function tag_of(level : level_t) return string is
  begin
    case level is
      when info => return "INF";
      when warn => return "WRN";
      when fail => return "ERR";
    end case;
  end function;

  procedure transcript_open(name : string; ok : out boolean) is
    variable status : file_open_status;
  begin
    file_open(status, transcript, name, write_mode);
    ok := status = open_ok;
    if status /= open_ok then
      report "cannot open " & name & ": " & file_open_status'image(status) severity warning;
    end if;
  end procedure;

  procedure transcript_close is
  begin
    file_close(transcript);
  end procedure;

  procedure print(level : level_t; msg : string) is
    variable l : line;
  begin
    write(l, tag_of(level) & " " & level_t'image(level) & " " & msg);
    writeline(transcript, l);
    write(l, "[" & tag_of(level) & "] " & msg);
    writeline(output, l);
  end procedure;

  procedure tally_file(name : string; variable t : inout tally_t) is
    file f : text;
    variable l : line;
    variable tag : string(1 to 3);
    variable word : string(1 to 8);
    variable n : natural;
    variable status : file_open_status;
    variable level : level_t;
  begin
    file_open(status, f, name, read_mode);
    assert status = open_ok report "transcript missing" severity failure;
    while not endfile(f) loop
      readline(f, l);
      read(l, tag);
      sread(l, word, n);
      level := level_t'value(word(1 to n));
      case tag is
        when "INF" => assert level = info report "tag and level disagree" severity error;
        when "WRN" => assert level = warn report "tag and level disagree" severity error;
        when others => assert level = fail report "tag and level disagree" severity error;
      end case;
      t.counts(level_t'pos(level)) := t.counts(level_t'pos(level)) + 1;
      deallocate(t.last);
      t.last := new string'(l(l'left + 1 to l'right));
      deallocate(l);
    end loop;
    file_close(f);
  end procedure;
end package body;

use std.textio.all;
use work.transcript_pkg.all;

entity tb is
end entity;

architecture test of tb is
begin
  process
    variable ok : boolean;
    variable t : tally_t := ((0, 0, 0), null);
    variable l : line;
  begin
    transcript_open("fw_transcript.log", ok);
    assert ok severity failure;
    print(info, "bench started");
    for i in 1 to 4 loop
      wait for 10 ns;
      if i mod 2 = 0 then
        print(warn, "slow response " & integer'image(i) & " at " & time'image(now));
      else
        print(info, "response " & integer'image(i));
      end if;
    end loop;
    print(fail, "checksum mismatch");
    transcript_close;
    tally_file("fw_transcript.log", t);
    write(l, "from file: info " & integer'image(t.counts(0)) & ", warn " & integer'image(t.counts(1)) & ", fail " &
      integer'image(t.counts(2)) & "; last '" & t.last.all & "'");
    writeline(output, l);
    transcript_open("no_such_dir/x.log", ok);
    write(l, "second open ok: " & boolean'image(ok));
    writeline(output, l);
    wait;
  end process;
end architecture;
