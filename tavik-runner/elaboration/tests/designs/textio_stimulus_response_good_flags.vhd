-- A file-driven bench: it writes a stimulus file with comments, blank lines and malformed lines, reads
-- each line with read of strings, integers and bit_vectors checking the good flags, applies the values to
-- an adder, writes a response file, then reads the responses back and prints them to OUTPUT in aligned
-- columns made with justify and write's field widths.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

entity tb is
  generic (STIM : string := "stim.txt"; RESP : string := "resp.txt");
end entity;

architecture sim of tb is
  signal a, b : unsigned(7 downto 0) := (others => '0');
  signal sum : unsigned(8 downto 0);
begin
  sum <= ('0' & a) + b;

  process
    file f, r : text;
    variable l, o : line;
    variable status : file_open_status;
    variable op : string(1 to 3);
    variable x, y, total : integer;
    variable mask : bit_vector(3 downto 0);
    variable good : boolean;
    variable lineno, applied, skipped : natural := 0;

    procedure put(s : string) is
      variable ln : line;
    begin
      write(ln, s);
      writeline(f, ln);
    end procedure;
  begin
    file_open(status, f, STIM, write_mode);
    assert status = open_ok report "cannot write " & STIM severity failure;
    put("# op  a   b   mask");
    put("add 12 30 1010");
    put("");
    put("add 200 100   0001");
    put("sub 7 x 0000");
    put("add 255 255 11");
    put("add    1   2 0110 ; trailing");
    put("mul 3 4 1111");
    file_close(f);

    file_open(f, STIM, read_mode);
    file_open(r, RESP, write_mode);
    while not endfile(f) loop
      readline(f, l);
      lineno := lineno + 1;
      if l'length = 0 or l(l'low) = '#' then
        next;
      end if;
      read(l, op, good);
      if good then
        read(l, x, good);
      end if;
      if good then
        read(l, y, good);
      end if;
      if good then
        read(l, mask, good);
      end if;
      if not good then
        report "line " & integer'image(lineno) & ": malformed, left """ & l.all & """" severity warning;
        skipped := skipped + 1;
        next;
      end if;
      a <= to_unsigned(x mod 256, 8);
      b <= to_unsigned(y mod 256, 8);
      wait for 10 ns;
      if op = "add" then
        total := to_integer(sum);
      elsif op = "sub" then
        total := x - y;
      else
        report "line " & integer'image(lineno) & ": unknown operation " & op severity error;
        skipped := skipped + 1;
        next;
      end if;
      applied := applied + 1;
      write(o, op);
      write(o, ' ');
      write(o, total, right, 5);
      write(o, ' ');
      write(o, mask);
      write(o, ' ');
      write(o, to_hstring(sum));
      write(o, string'(" ms="));
      write(o, now, left, 8, ns);
      write(o, '|');
      writeline(r, o);
    end loop;
    file_close(f);
    file_close(r);
    report "applied " & integer'image(applied) & ", skipped " & integer'image(skipped);

    file_open(r, RESP, read_mode);
    write(o, justify("op", left, 4) & justify("sum", right, 6) & justify("mask", right, 6));
    writeline(output, o);
    while not endfile(r) loop
      readline(r, l);
      read(l, op);
      read(l, total);
      read(l, mask);
      write(o, justify(op, left, 4));
      write(o, total, right, 6);
      write(o, mask, right, 6);
      write(o, string'("  rest:"));
      write(o, l.all);
      writeline(output, o);
    end loop;
    file_close(r);
    wait;
  end process;
end architecture;
