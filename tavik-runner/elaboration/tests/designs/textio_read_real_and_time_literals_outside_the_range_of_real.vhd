use std.textio.all;
entity tb is end entity;
architecture sim of tb is
begin
  process
    variable l : line;
    variable r : real := -1.0;
    variable t : time := 7 ns;
    variable ok : boolean;
  begin
    l := new string'("1.0e400 2.5");
    read(l, r, ok);
    report "huge " & boolean'image(ok) & " " & real'image(r) & " rest='" & l.all & "'";
    l := new string'(" -1.0e309");
    read(l, r, ok);
    report "huge negative " & boolean'image(ok) & " " & real'image(r) & " rest='" & l.all & "'";
    l := new string'("1.7976931348623157e308 1.0e-400");
    read(l, r, ok);
    report "largest " & boolean'image(ok) & " " & real'image(r) & " rest='" & l.all & "'";
    read(l, r, ok);
    report "underflow " & boolean'image(ok) & " " & real'image(r) & " rest='" & l.all & "'";
    l := new string'("1e400 ns");
    read(l, t, ok);
    report "huge time " & boolean'image(ok) & " " & time'image(t) & " rest='" & l.all & "'";
    l := new string'("1e400 parsecs");
    read(l, t, ok);
    report "huge time bad unit " & boolean'image(ok) & " " & time'image(t) & " rest='" & l.all & "'";
    l := new string'("2.5e1 ns");
    read(l, t, ok);
    report "time " & boolean'image(ok) & " " & time'image(t);
    -- Without GOOD, a value out of range is an error that ends the run.
    l := new string'("9.0e999");
    read(l, r);
    report "not reached";
    wait;
  end process;
end architecture;
