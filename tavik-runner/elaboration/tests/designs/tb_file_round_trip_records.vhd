-- Writes a log of transactions to a text file, reads it back in the same run and compares each
-- field: file_open status for a missing file, for writing and for reading, endfile, and reads of
-- integers, reals, times, strings and std_logic_vector.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

entity tb is
end entity tb;

architecture sim of tb is
  type txn_t is record
    id    : natural;
    addr  : std_logic_vector(15 downto 0);
    delay : time;
    gain  : real;
    tag   : string(1 to 3);
  end record;
  type txn_array is array (natural range <>) of txn_t;
  constant TXNS : txn_array := (
    (1, x"00A0", 5 ns, 0.5, "rd "),
    (2, x"BEEF", 120 ps, -2.25, "wr "),
    (3, x"0001", 1 us, 1.0e3, "idl"),
    (4, x"FFFF", 0 fs, 0.0, "brk"));

  function image(t : txn_t) return string is
  begin
    return "(" & to_string(t.id) & ", x""" & to_hstring(t.addr) & """, " & time'image(t.delay) & ", "
      & real'image(t.gain) & ", """ & t.tag & """)";
  end function;
begin
  process
    file f         : text;
    variable st    : file_open_status;
    variable l     : line;
    variable got   : txn_t;
    variable ok    : boolean;
    variable n     : natural := 0;
    variable mismatches : natural := 0;
    variable sep   : character;
  begin
    file_open(st, f, "no/such/dir/txns.txt", read_mode);
    report "open missing: " & file_open_status'image(st);
    file_open(st, f, "txns.txt", write_mode);
    report "open for writing: " & file_open_status'image(st);
    write(l, string'("# id addr delay gain tag"));
    writeline(f, l);
    for i in TXNS'range loop
      write(l, TXNS(i).id);
      write(l, ' ');
      hwrite(l, TXNS(i).addr);
      write(l, ' ');
      write(l, TXNS(i).delay);
      write(l, ' ');
      write(l, TXNS(i).gain);
      write(l, ' ');
      write(l, TXNS(i).tag);
      writeline(f, l);
    end loop;
    file_close(f);

    file_open(st, f, "txns.txt", read_mode);
    report "open for reading: " & file_open_status'image(st);
    readline(f, l);
    report "header: " & l.all;
    while not endfile(f) loop
      readline(f, l);
      read(l, got.id, ok);
      hread(l, got.addr, ok);
      read(l, got.delay, ok);
      read(l, got.gain, ok);
      read(l, sep);
      read(l, got.tag, ok);
      assert ok report "short line " & integer'image(n) severity error;
      if got /= TXNS(n) then
        mismatches := mismatches + 1;
        report "read " & image(got) & " wrote " & image(TXNS(n)) severity error;
      else
        report "txn " & image(got);
      end if;
      n := n + 1;
    end loop;
    file_close(f);
    assert n = TXNS'length report "read " & integer'image(n) & " lines" severity error;

    file_open(st, f, "txns.txt", append_mode);
    write(l, string'("eof marker"));
    writeline(f, l);
    file_close(f);
    file_open(f, "txns.txt", read_mode);
    n := 0;
    while not endfile(f) loop
      readline(f, l);
      n := n + 1;
    end loop;
    file_close(f);
    report "lines after append: " & integer'image(n) & ", mismatches: " & integer'image(mismatches);
    wait;
  end process;
end architecture sim;
