use std.textio.all;

entity tb is
end entity tb;

architecture sim of tb is
  procedure try (text : string) is
    variable l : line := new string'(text);
    variable t : time;
    variable ok : boolean;
  begin
    read(l, t, ok);
    if ok then
      report text & ": " & time'image(t) & ", rest """ & l.all & """";
    else
      report text & ": not read, rest """ & l.all & """";
    end if;
  end procedure;
begin
  process
    variable l : line;
    variable t : time;
  begin
    try("2 hr");
    try("2.5 hr");
    try("3 hr");
    try("-3 hr");
    try("9223 sec x");
    try("9224 sec");
    try("153 min");
    try("154 min");
    try("1e3 ns");
    try("hr");
    l := new string'("15 ms");
    read(l, t);
    report "15 ms reads " & time'image(t);
    -- Without GOOD, a value out of range is an error that ends the run.
    l := new string'("4 hr");
    read(l, t);
    report "not reached";
    wait;
  end process;
end architecture sim;
