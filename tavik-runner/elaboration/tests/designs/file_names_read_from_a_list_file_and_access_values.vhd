-- The bench reads the names of the files it writes from a list file, and opens files by names that lines
-- and records reached through access values hold (`fname.all`, `rp.name.all`, a slice of it).
use std.textio.all;
entity tb is end entity;
architecture sim of tb is
  type rec_t is record name : line; mode : file_open_kind; end record;
  type rec_ptr is access rec_t;
  procedure count(name : string) is
    file f : text open read_mode is name;
    variable l : line;
    variable n : natural := 0;
  begin
    while not endfile(f) loop readline(f, l); n := n + 1; end loop;
    report name & " has " & integer'image(n) & " lines";
  end procedure;
begin
  process
    file f, g : text;
    variable l, fname : line;
    variable st : file_open_status;
    variable rp : rec_ptr := new rec_t;
  begin
    file_open(f, "t50_list.txt", write_mode);
    write(l, string'("t50_a.txt")); writeline(f, l);
    write(l, string'("t50_b.txt")); writeline(f, l);
    file_close(f);
    file_open(f, "t50_list.txt");
    while not endfile(f) loop
      readline(f, fname);
      file_open(st, g, fname.all, write_mode);
      report "open " & fname.all & " " & file_open_status'image(st);
      write(l, "contents of " & fname.all); writeline(g, l);
      writeline(g, l);
      file_close(g);
      count(fname.all);
    end loop;
    file_close(f);
    rp.name := new string'("t50_a.txt");
    rp.mode := append_mode;
    file_open(g, rp.name.all, rp.mode);
    write(l, string'("more")); writeline(g, l);
    file_close(g);
    count(rp.name.all);
    file_open(st, g, rp.name.all(1 to 5) & "c.txt", rp.all.mode);
    report "open c " & file_open_status'image(st);
    file_close(g);
    wait;
  end process;
end architecture;
