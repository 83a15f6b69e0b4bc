-- A transcript as logging libraries keep it: a protected logger opens a transcript file, mirrors each
-- message to OUTPUT and to the file with a time stamp in a fixed-width column, flushes it, and at the end
-- closes it, reopens it for reading and counts the lines of each level; a second run of the logger
-- appends to the same transcript.
library ieee;
use ieee.std_logic_1164.all;
use std.textio.all;

package transcript_pkg is
  type level_t is (INFO, WARN, ERROR);
  type transcript_t is protected
    procedure open_file(name : string; mode : file_open_kind);
    procedure log(lvl : level_t; msg : string);
    procedure close_file;
    impure function is_open return boolean;
  end protected;
  procedure summarize(name : string);
end package;

package body transcript_pkg is
  type transcript_t is protected body
    file f : text;
    variable opened : boolean := false;

    procedure open_file(name : string; mode : file_open_kind) is
      variable status : file_open_status;
    begin
      file_open(status, f, name, mode);
      opened := status = open_ok;
    end procedure;

    procedure log(lvl : level_t; msg : string) is
      variable l : line;
    begin
      write(l, now, right, 12, ns);
      write(l, string'("  "));
      write(l, level_t'image(lvl), left, 6);
      write(l, msg);
      if opened then
        write(l, string'(""));
        writeline(f, l);
        flush(f);
        write(l, now, right, 12, ns);
        write(l, string'("  "));
        write(l, level_t'image(lvl), left, 6);
        write(l, msg);
      end if;
      writeline(output, l);
    end procedure;

    procedure close_file is
    begin
      if opened then
        file_close(f);
        opened := false;
      end if;
    end procedure;

    impure function is_open return boolean is
    begin
      return opened;
    end function;
  end protected body;

  procedure summarize(name : string) is
    file f : text;
    variable l : line;
    variable t : time;
    variable word : string(1 to 5);
    variable n : natural;
    type counts_t is array (level_t) of natural;
    variable counts : counts_t := (others => 0);
    variable lines : natural := 0;
  begin
    file_open(f, name, read_mode);
    while not endfile(f) loop
      readline(f, l);
      lines := lines + 1;
      read(l, t);
      sread(l, word, n);
      for lvl in level_t loop
        if level_t'image(lvl) = word(1 to n) then
          counts(lvl) := counts(lvl) + 1;
        end if;
      end loop;
    end loop;
    file_close(f);
    report name & ": " & integer'image(lines) & " lines, " & integer'image(counts(INFO)) & " info, "
      & integer'image(counts(WARN)) & " warn, " & integer'image(counts(ERROR)) & " error, last at " & time'image(t);
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use work.transcript_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  shared variable transcript : transcript_t;
  signal phase : natural := 0;
begin
  producer : process
  begin
    transcript.open_file("transcript.txt", write_mode);
    transcript.log(INFO, "first run, open " & boolean'image(transcript.is_open));
    for i in 1 to 3 loop
      wait for 7 ns;
      phase <= i;
      transcript.log(INFO, "phase " & integer'image(i));
    end loop;
    transcript.log(WARN, "slow response");
    transcript.close_file;
    transcript.log(INFO, "only on the screen");
    summarize("transcript.txt");
    wait for 1 us;
    transcript.open_file("transcript.txt", append_mode);
    transcript.log(ERROR, "second run appends");
    transcript.close_file;
    summarize("transcript.txt");
    transcript.open_file("no/such/dir/transcript.txt", write_mode);
    transcript.log(INFO, "open in a missing folder: " & boolean'image(transcript.is_open));
    wait;
  end process;
end architecture;
