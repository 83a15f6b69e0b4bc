-- NOW written in every unit of TIME by TO_STRING, by WRITE with justification and width, negative and
-- extreme values, and TIME'VALUE of texts with blanks and upper-case units.
use std.textio.all;
entity tb is end;
architecture a of tb is begin
  p: process
    variable l : line;
    variable t : time;
  begin
    wait for 1234567 ps;
    report "image " & time'image(now);
    report "ns " & to_string(now, ns) & " us " & to_string(now, us) & " ps " & to_string(now, ps) & " sec " & to_string(now, sec) & " fs " & to_string(now, fs);
    report "ms " & to_string(now, ms) & " min " & to_string(now, min) & " hr " & to_string(now, hr);
    write(l, now); write(l, string'(" | ")); write(l, now, right, 15, ns); write(l, string'(" | ")); write(l, now, left, 12, us);
    write(l, string'("|")); write(l, 3 ns - 5 ns, right, 0, ps);
    writeline(output, l);
    t := time'value("  12.5 ns ");
    report "value " & time'image(t) & " " & time'image(time'value("3 us")) & " " & time'image(time'value("1 HR"));
    report "neg " & to_string(-now, ns) & " " & time'image(-1 fs) & " " & to_string(time'low, sec);
    report "high " & to_string(time'high, hr) & " " & to_string(time'high);
    wait for 1 sec - now;
    report "one sec " & time'image(now) & " " & to_string(now, ms);
    wait;
  end process;
end;
