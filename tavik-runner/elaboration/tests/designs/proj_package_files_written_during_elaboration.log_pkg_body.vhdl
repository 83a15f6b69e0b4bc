use std.textio.all;

package body log_pkg is
  procedure log(msg : string) is
    variable l : line;
  begin
    write(l, msg);
    writeline(log_f, l);
  end procedure;

  impure function trace_start(count : natural) return natural is
    variable l : line;
  begin
    write(l, string'("images: "));
    write(l, count);
    writeline(trace_f, l);
    return count;
  end function;

  impure function trace_image(name : string; words : natural; last : boolean) return natural is
    variable l : line;
  begin
    write(l, name & " " & integer'image(words));
    writeline(trace_f, l);
    if last then
      file_close(trace_f);
    end if;
    log("image " & name);
    return words;
  end function;

  constant IMAGES : natural := trace_start(2);
end package body log_pkg;
