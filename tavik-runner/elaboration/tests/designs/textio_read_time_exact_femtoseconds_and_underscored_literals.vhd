-- TEXTIO reads of times and reals whose digits are grouped by underscores or need more than the 53 bits
-- of a REAL: a time reads to the exact femtosecond, as 'VALUE gives it, and a real reads all its groups.
use std.textio.all;

entity tb is
end entity tb;

architecture sim of tb is
begin
  process
    variable l : line;
    variable t : time;
    variable r : real;
    variable ok : boolean;

    procedure try_time(s : string) is
    begin
      l := new string'(s);
      read(l, t, ok);
      report "time [" & s & "] " & boolean'image(ok) & " " & time'image(t) & " rest [" & l.all & "]";
      deallocate(l);
    end procedure;

    procedure try_real(s : string) is
    begin
      l := new string'(s);
      read(l, r, ok);
      report "real [" & s & "] " & boolean'image(ok) & " " & real'image(r) & " rest [" & l.all & "]";
      deallocate(l);
    end procedure;
  begin
    try_time("123456789012345 ps");
    try_time("9007199254740993 fs");
    try_time("-9007199254740993 fs");
    try_time("1_000 ns");
    try_time("2_5.0_1 us;");
    try_time("1.5e3 ps");
    try_time("1.5E+0_1 ps");
    try_time("1.1 ns");
    try_time("0.3 ns");
    try_time("2 hr");
    try_time("1__0 ns");
    try_time("10_ ns");
    try_time("9223 sec");
    try_time("9224 sec");
    try_time("2562047 hr");
    try_real("1_000.5 x");
    try_real("-1_2.2_5e1_0");
    try_real("3_.5");
    try_real("4._5");
    try_real("6.0e_1");
    l := new string'("1_000 ns");
    read(l, t);
    report "plain read " & time'image(t) & " = " & boolean'image(t = time'value("1_000 ns"));
    wait;
  end process;
end architecture sim;
