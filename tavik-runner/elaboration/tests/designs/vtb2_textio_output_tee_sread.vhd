-- A log written to std.textio.output, to a file through tee and with
-- write on the file object directly; the file is read back with sread,
-- bread and endfile, and justify pads table cells.
library ieee;
use ieee.std_logic_1164.all;
use std.textio.all;

entity tb is
end entity;

architecture bench of tb is
  file log_f : text open write_mode is "vtb2_tee.log";
begin
  process
    variable l : line;
    variable st : file_open_status;
    variable s : string(1 to 8);
    variable n : natural;
    variable v : std_logic_vector(5 downto 0);
    variable bv : bit_vector(3 downto 0);
    variable good : boolean;
    variable lines_read, chars : natural := 0;
    variable mismatches : natural := 0;
  begin
    write(output, "direct string to output" & LF);
    swrite(l, "header:");
    write(l, justify("name", left, 8) & "|" & justify("value", right, 7) & "|");
    tee(log_f, l);
    for i in 1 to 3 loop
      write(l, justify("row" & integer'image(i), left, 8));
      write(l, '|');
      write(l, i * 111, right, 7);
      write(l, '|');
      bwrite(l, bit_vector'("10") & bit_vector'(bit'val(boolean'pos(i = 2)), '1'));
      tee(log_f, l);
    end loop;
    write(l, string'("last line   "));
    writeline(log_f, l);
    write(log_f, "raw text without newline");
    file_close(log_f);
    writeline(output, l);

    file_open(st, log_f, "vtb2_tee.log", read_mode);
    assert st = open_ok report "reopen failed" severity failure;
    readline(log_f, l);
    sread(l, s, n);
    report "sread header: '" & s(1 to n) & "' length " & integer'image(n);
    if s(1 to n) /= "header:n" then mismatches := mismatches + 1; end if;
    sread(l, s, n);
    report "next token: '" & s(1 to n) & "'";
    for i in 1 to 3 loop
      readline(log_f, l);
      sread(l, s, n);
      if s(1 to n) /= "row" & integer'image(i) then mismatches := mismatches + 1; end if;
      loop
        read(l, s(1 to 1));
        exit when s(1) = '|';
      end loop;
      read(l, n, good);
      if not good or n /= i * 111 then mismatches := mismatches + 1; end if;
      read(l, s(1 to 1));
      bread(l, bv, good);
      report "row " & integer'image(i) & " value " & integer'image(n) & " bits " & to_string(bv) &
        " good " & boolean'image(good);
      deallocate(l);
    end loop;
    while not endfile(log_f) loop
      readline(log_f, l);
      lines_read := lines_read + 1;
      chars := chars + l'length;
      report "tail line " & integer'image(lines_read) & ": '" & l.all & "'";
    end loop;
    file_close(log_f);
    l := new string'("  01XZ10 ");
    read(l, v, good);
    report "std_logic_vector read " & to_string(v) & " good " & boolean'image(good);
    report "tail lines " & integer'image(lines_read) & " chars " & integer'image(chars) &
      " mismatches " & integer'image(mismatches);
    wait;
  end process;
end architecture;
