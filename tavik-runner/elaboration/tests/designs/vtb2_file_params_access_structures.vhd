-- Logging through procedures that take files as parameters: a log file
-- is written from a package procedure, then copied line by line to
-- output by another; a protected sampler reads a signal. A second
-- process builds nested access structures (an access to a line, records
-- with line fields, arrays of record pointers), frees some of them and
-- finally dereferences a freed line, which ends the run with an error.
library ieee;
use ieee.std_logic_1164.all;
use std.textio.all;
package logp is
  procedure log_line(file f : text; msg : string);
  procedure copy_file(file src : text; file dst : text; variable n : out natural);
end package;
package body logp is
  procedure log_line(file f : text; msg : string) is
    variable l : line;
  begin
    write(l, now, right, 10);
    write(l, string'(": ") & msg);
    writeline(f, l);
  end procedure;
  procedure copy_file(file src : text; file dst : text; variable n : out natural) is
    variable l : line;
    variable k : natural := 0;
  begin
    while not endfile(src) loop
      readline(src, l);
      k := k + 1;
      write(l, string'(" <") & integer'image(k) & ">");
      writeline(dst, l);
    end loop;
    n := k;
  end procedure;
end package body;
library ieee;
use ieee.std_logic_1164.all;
use std.textio.all;
use work.logp.all;
entity tb is
end entity;

architecture bench of tb is
  signal level : integer := 0;
  type mon_t is protected
    impure function sample return integer;
  end protected;
  type mon_t is protected body
    variable last : integer := -1;
    impure function sample return integer is
    begin
      last := level;
      return last;
    end function;
  end protected body;
  shared variable mon : mon_t;
begin
  level <= 5 after 3 ns, 9 after 6 ns;
  logger : process
    file lf : text open write_mode is "vtb2_params.log";
    file rf : text;
    variable n : natural;
  begin
    log_line(lf, "start " & integer'image(mon.sample));
    wait for 4 ns;
    log_line(lf, "mid " & integer'image(mon.sample));
    wait for 4 ns;
    log_line(lf, "end " & integer'image(mon.sample));
    file_close(lf);
    file_open(rf, "vtb2_params.log", read_mode);
    copy_file(rf, output, n);
    report "copied " & integer'image(n);
    wait;
  end process;
  structures : process
    type line_ptr is access line;
    type rec_t is record
      name : line;
      vals : integer_vector(0 to 2);
    end record;
    type rec_ptr is access rec_t;
    type rec_arr is array (1 to 3) of rec_ptr;
    variable lp : line_ptr;
    variable r : rec_t;
    variable arr : rec_arr;
    variable s : line;
    variable iv : integer_vector(0 to 2);
  begin
    wait for 10 ns;
    lp := new line;
    lp.all := new string'("nested");
    report "nested " & lp.all.all & " " & integer'image(lp.all'length);
    r.name := new string(1 to 4);
    r.name.all := "abcd";
    r.name(2) := 'X';
    r.vals := (7, 8, 9);
    report r.name.all & " " & integer'image(r.vals(1));
    for i in arr'range loop
      arr(i) := new rec_t'(name => new string'("item" & integer'image(i)), vals => (i, i * i, i * i * i));
    end loop;
    report arr(3).name.all & " " & integer'image(arr(3).vals(2)) & " " & boolean'image(arr(1) = arr(2)) & " " & boolean'image(arr(1).name = arr(1).name);
    deallocate(arr(2).name);
    deallocate(arr(2));
    report boolean'image(arr(2) = null);
    deallocate(arr(2));
    s := new string'("");
    report "empty len " & integer'image(s'length);
    deallocate(s);
    report "len after dealloc " & integer'image(s.all'length) severity failure;
    wait;
  end process;
end architecture;
