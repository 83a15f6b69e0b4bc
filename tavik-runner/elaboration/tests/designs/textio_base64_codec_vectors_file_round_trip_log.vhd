-- A base64 codec as functions on strings (RFC 4648 alphabet and padding), checked against the RFC's
-- vectors; a stimulus file written earlier in the run with hex and octal words and text lines, read back
-- with hread, oread, read and their good flags, each line encoded and decoded again; a log file written
-- and its line count checked, and file_open statuses of a missing file and a reopened one.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;
use std.env.all;

entity tb is
end entity;

architecture bench of tb is
  constant ALPHABET : string(1 to 64) := "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

  function encode(s : string) return string is
    variable r     : line;
    variable chunk : natural;
    variable n     : natural;
    variable i     : natural := s'low;
  begin
    write(r, string'(""));
    while i <= s'high loop
      n := 0;
      chunk := 0;
      for k in 0 to 2 loop
        chunk := chunk * 256;
        if i + k <= s'high then
          chunk := chunk + character'pos(s(i + k));
          n := n + 1;
        end if;
      end loop;
      for k in 0 to 3 loop
        if k <= n then
          write(r, ALPHABET(chunk / 2 ** (18 - 6 * k) mod 64 + 1));
        else
          write(r, '=');
        end if;
      end loop;
      i := i + 3;
    end loop;
    return r.all;
  end function;

  function index_of(c : character) return integer is
  begin
    for i in ALPHABET'range loop
      if ALPHABET(i) = c then
        return i - 1;
      end if;
    end loop;
    return -1;
  end function;

  function decode(s : string) return string is
    variable r     : string(1 to s'length / 4 * 3);
    variable last  : natural := 0;
    variable chunk : natural;
    variable pads  : natural;
    variable p     : natural := 0;
  begin
    assert s'length mod 4 = 0 report "base64 text of length " & integer'image(s'length) severity failure;
    for q in 0 to s'length / 4 - 1 loop
      chunk := 0;
      pads := 0;
      for k in 1 to 4 loop
        if s(s'low + 4 * q + k - 1) = '=' then
          chunk := chunk * 64;
          pads := pads + 1;
        else
          chunk := chunk * 64 + index_of(s(s'low + 4 * q + k - 1));
        end if;
      end loop;
      for k in 0 to 2 - pads loop
        p := p + 1;
        r(p) := character'val(chunk / 2 ** (16 - 8 * k) mod 256);
      end loop;
    end loop;
    return r(1 to p);
  end function;
begin
  process
    type vector_pair is record
      plain, coded : line;
    end record;
    type pairs is array (natural range <>) of vector_pair;
    variable vectors : pairs(0 to 6) := (
      (new string'(""), new string'("")), (new string'("f"), new string'("Zg==")),
      (new string'("fo"), new string'("Zm8=")), (new string'("foo"), new string'("Zm9v")),
      (new string'("foob"), new string'("Zm9vYg==")), (new string'("fooba"), new string'("Zm9vYmE=")),
      (new string'("foobar"), new string'("Zm9vYmFy")));
    file stim, log     : text;
    variable status    : file_open_status;
    variable l, out_l  : line;
    variable word      : std_logic_vector(15 downto 0);
    variable oct       : std_logic_vector(8 downto 0);
    variable n         : integer;
    variable good      : boolean;
    variable errors    : natural := 0;
    variable lines_read : natural := 0;
    variable text_line : line;
  begin
    for i in vectors'range loop
      if encode(vectors(i).plain.all) /= vectors(i).coded.all
        or decode(vectors(i).coded.all) /= vectors(i).plain.all then
        report "vector " & integer'image(i) & " gives " & encode(vectors(i).plain.all) severity error;
        errors := errors + 1;
      end if;
    end loop;
    report "rfc vectors checked, last " & encode("foobar") & " -> " & decode("Zm9vYmFy");

    file_open(status, stim, "no_such_dir/stim.txt", read_mode);
    report "opening a missing file: " & file_open_status'image(status);

    file_open(status, stim, "stim.txt", write_mode);
    assert status = open_ok;
    write(l, string'("x"""));
    writeline(stim, l);
    for i in 0 to 4 loop
      hwrite(l, std_logic_vector(to_unsigned(16#1234# * (i + 1), 16)));
      write(l, ' ');
      owrite(l, std_logic_vector(to_unsigned(37 * i, 9)));
      write(l, ' ');
      write(l, i * i - 3);
      write(l, string'(" Hello, world number ") & integer'image(i));
      writeline(stim, l);
    end loop;
    write(l, string'("ZZZZ 777 seven"));
    writeline(stim, l);
    file_close(stim);

    file_open(status, stim, "stim.txt", read_mode);
    file_open(status, log, "log.txt", write_mode);
    readline(stim, l);
    report "header line of length " & integer'image(l'length) & ": " & l.all;
    while not endfile(stim) loop
      readline(stim, l);
      lines_read := lines_read + 1;
      hread(l, word, good);
      if not good then
        report "line " & integer'image(lines_read) & ": no hex word in '" & l.all & "'";
        write(out_l, string'("bad line"));
        writeline(log, out_l);
        next;
      end if;
      oread(l, oct, good);
      assert good report "octal word missing" severity error;
      read(l, n, good);
      if not good then
        report "line " & integer'image(lines_read) & ": no integer in '" & l.all & "'";
      end if;
      -- the rest of the line, leading space included, goes through the codec
      text_line := new string'(l.all);
      if decode(encode(text_line.all)) /= text_line.all then
        errors := errors + 1;
      end if;
      write(out_l, to_hstring(word) & " " & to_ostring(oct) & " " & integer'image(n) & " "
            & encode(text_line.all));
      writeline(log, out_l);
      deallocate(text_line);
    end loop;
    file_close(stim);
    file_close(log);

    file_open(status, log, "log.txt", read_mode);
    n := 0;
    while not endfile(log) loop
      readline(log, l);
      n := n + 1;
      if n = 2 or n = 6 then
        report "log line " & integer'image(n) & ": " & l.all;
      end if;
    end loop;
    file_close(log);
    file_open(status, log, "log.txt", append_mode);
    report "log reopened for appending: " & file_open_status'image(status) & ", " & integer'image(n)
      & " lines, " & integer'image(lines_read) & " read";
    file_open(status, log, "log.txt", append_mode);
    report "opened again while open: " & file_open_status'image(status);
    file_close(log);
    report "base64 done, " & integer'image(errors) & " errors";
    finish;
  end process;
end architecture;
