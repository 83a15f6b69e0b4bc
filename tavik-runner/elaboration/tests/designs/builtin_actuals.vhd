use std.textio.all;
use std.env.all;
entity tb is
end entity tb;
architecture sim of tb is
  procedure finish_with(code : integer) is
  begin
    report "finishing " & integer'image(code);
    std.env.finish(code);
  end procedure;
  function twice(t : time) return time is begin return 2 * t; end function;
begin
  process
    variable l : line;
    variable t : time;
    variable r : real := 0.5;
    variable d : delay_length;
  begin
    wait for 7 ns;
    write(l, now); writeline(output, l);
    write(l, now, right, 12); writeline(output, l);
    write(l, now, left, 12, ns); write(l, string'("|")); writeline(output, l);
    write(l, resolution_limit); writeline(output, l);
    write(l, std.env.resolution_limit, unit => ps); writeline(output, l);
    t := now; d := now;
    report "t " & time'image(t) & " " & to_string(now) & " " & to_string(now, ns) & " " & time'image(d);
    report "twice " & time'image(twice(now));
    write(l, r); write(l, ' '); write(l, r, digits => 2); write(l, ' '); write(l, 1.0e10); writeline(output, l);
    write(l, justify("ab", right, 6) & "|"); writeline(output, l);
    write(l, justify("ab", left, 6) & "|"); writeline(output, l);
    report to_string(now) & " " & to_string(r, 3) & " " & to_string(real'(3.5));
    report "r " & real'image(r) & " " & to_string(r);
    wait for 1 ns;
    finish_with(4);
    report "not reached";
    wait;
  end process;
end architecture sim;
