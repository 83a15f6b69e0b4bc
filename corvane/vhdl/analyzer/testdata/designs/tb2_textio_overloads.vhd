-- A user read/write pair for a record overloading TEXTIO's, beside TEXTIO's own reads of
-- integers, reals and times, OREAD/BREAD/HREAD/SREAD of vectors, JUSTIFY, SWRITE, TEE,
-- file_open with a status and readline from INPUT; TO_BSTRING of a BIT_VECTOR (STANDARD's
-- alias of TO_STRING).
library ieee; use ieee.std_logic_1164.all, ieee.numeric_std.all; use std.textio.all;
package tx2_cmd_pkg is
  type cmd_t is record op : character; arg : integer; end record;
  procedure read (l : inout line; value : out cmd_t; good : out boolean);
  procedure write (l : inout line; value : cmd_t; justified : side := right; field : width := 0);
end;
package body tx2_cmd_pkg is
  procedure read (l : inout line; value : out cmd_t; good : out boolean) is
    variable c : character;
    variable n : integer;
    variable ok : boolean;
  begin
    read(l, c, ok);
    if ok then read(l, n, ok); end if;
    value := (op => c, arg => n);
    good := ok;
  end;
  procedure write (l : inout line; value : cmd_t; justified : side := right; field : width := 0) is
  begin
    write(l, justify(value.op & integer'image(value.arg), justified, field));
  end;
end;
library ieee; use ieee.std_logic_1164.all, ieee.numeric_std.all; use std.textio.all;
use work.tx2_cmd_pkg.all;
entity tb2_textio_overloads is end;
architecture tb of tb2_textio_overloads is
begin
  process
    file f : text;
    variable st : file_open_status;
    variable l : line;
    variable cmd : cmd_t;
    variable ok : boolean;
    variable i : integer;
    variable bv : bit_vector(7 downto 0);
    variable sv : std_logic_vector(11 downto 0);
    variable s : string(1 to 5);
    variable n : natural;
    variable r : real;
    variable t : time;
  begin
    file_open(st, f, "commands.txt", read_mode);
    if st = open_ok then
      while not endfile(f) loop
        readline(f, l);
        read(l, cmd, ok);
        next when not ok;
        read(l, i, ok);
        oread(l, bv, ok);
        bread(l, sv, ok);
        hread(l, sv);
        sread(l, s, n);
        read(l, r, ok);
        read(l, t, ok);
        write(l, cmd, left, 8);
        write(l, cmd);
        swrite(l, "ok");
        write(l, to_ostring(bv) & to_hstring(sv) & to_bstring(bv));
        tee(output, l);
      end loop;
      file_close(f);
    end if;
    readline(input, l);
    wait;
  end process;
end;
