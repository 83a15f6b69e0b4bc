-- A stimulus parser that must survive malformed lines: every read form
-- is tried on good and bad text, the good flag and what is left of the
-- line are checked, and file operations on odd names report statuses.
use std.textio.all;

entity tb is
end entity;

architecture bench of tb is
begin
  process
    variable l : line;
    variable i : integer;
    variable r : real;
    variable t : time;
    variable b : boolean;
    variable c : character;
    variable bt : bit;
    variable bv : bit_vector(3 downto 0);
    variable s4 : string(1 to 4);
    variable good : boolean;
    variable st : file_open_status;
    file f : text;
    variable passed, failed : natural := 0;

    procedure check(ok : boolean; what : string) is
    begin
      if ok then
        passed := passed + 1;
      else
        failed := failed + 1;
        report "check failed: " & what severity error;
      end if;
    end procedure;

    procedure set(text : string) is
    begin
      deallocate(l);
      l := new string'(text);
    end procedure;
  begin
    set("  -17xyz");
    read(l, i, good);
    check(good and i = -17 and l.all = "xyz", "integer before letters");
    set("abc");
    read(l, i, good);
    check(not good, "integer from letters");
    set("");
    read(l, i, good);
    check(not good, "integer from empty line");
    set("   ");
    read(l, c, good);
    check(good and c = ' ', "character reads a space");
    set("");
    read(l, c, good);
    check(not good, "character from empty line");
    set("1.5e3 .5 7. -0.25");
    read(l, r, good);
    check(good and r = 1500.0, "real with exponent");
    read(l, r, good);
    report "real '.5' good=" & boolean'image(good) & " rest='" & l.all & "'";
    set("12 ns 3us 5 xs");
    read(l, t, good);
    check(good and t = 12 ns, "time 12 ns");
    read(l, t, good);
    report "time without space good=" & boolean'image(good);
    set("5 xs");
    read(l, t, good);
    check(not good, "time with unknown unit");
    set("TRUE false maybe");
    read(l, b, good);
    check(good and b, "TRUE");
    read(l, b, good);
    check(good and not b, "false");
    read(l, b, good);
    check(not good, "maybe is no boolean");
    set("1 0 2");
    read(l, bt, good);
    check(good and bt = '1', "bit 1");
    read(l, bt, good);
    check(good and bt = '0', "bit 0");
    read(l, bt, good);
    check(not good, "bit 2");
    set("10_01 1012");
    read(l, bv, good);
    report "bit_vector with underscore good=" & boolean'image(good) & " value " & to_string(bv);
    set("1012");
    read(l, bv, good);
    check(not good, "bit_vector with a 2");
    set("ab");
    read(l, s4, good);
    check(not good, "string longer than the line");
    set("abcdef");
    read(l, s4, good);
    check(good and s4 = "abcd" and l.all = "ef", "string of four");
    set("99999999999");
    read(l, i, good);
    report "integer overflow good=" & boolean'image(good);

    file_open(st, f, "", read_mode);
    check(st = name_error, "empty file name");
    file_open(st, f, "vtb2_no_such_dir/x.txt", write_mode);
    check(st = name_error, "write into missing directory");
    file_open(st, f, "vtb2_flags.txt", write_mode);
    check(st = open_ok, "open for write");
    deallocate(l);
    write(l, string'("only line"));
    writeline(f, l);
    flush(f);
    file_close(f);
    file_close(f);
    file_open(st, f, "vtb2_flags.txt", append_mode);
    write(l, string'("appended"));
    writeline(f, l);
    file_close(f);
    file_open(st, f, "vtb2_flags.txt", read_mode);
    readline(f, l);
    check(l.all = "only line", "first line");
    readline(f, l);
    check(l.all = "appended", "appended line");
    check(endfile(f), "at end");
    file_close(f);
    report "passed " & integer'image(passed) & " failed " & integer'image(failed);
    wait;
  end process;
end architecture;
