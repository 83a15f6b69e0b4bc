-- A record file read in a loop guarded by ENDFILE, where the file was cut short by a writer of another
-- text file: the last READ finds fewer bytes than one record and stops the run where it stands.
use std.textio.all;

entity tb is
end entity tb;

architecture sim of tb is
  type sample_t is record
    channel : natural;
    value   : integer;
  end record;
  type sample_file is file of sample_t;
begin
  process
    file samples : sample_file;
    file tail    : text;
    variable s   : sample_t;
    variable n   : natural := 0;
  begin
    file_open(samples, "samples.bin", write_mode);
    write(samples, (channel => 1, value => -7));
    write(samples, (channel => 2, value => 40));
    file_close(samples);
    file_open(tail, "samples.bin", append_mode);
    write(tail, string'("xy"));
    file_close(tail);
    file_open(samples, "samples.bin", read_mode);
    while not endfile(samples) loop
      read(samples, s);
      n := n + 1;
      report "sample " & integer'image(n) & ": channel " & integer'image(s.channel) & " value " &
             integer'image(s.value);
    end loop;
    report "not reached";
    wait;
  end process;
end architecture sim;
