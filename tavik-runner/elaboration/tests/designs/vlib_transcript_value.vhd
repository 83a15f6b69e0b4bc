use std.textio.all;

package transcript_pkg is
  type mode_t is (quiet, normal, verbose);
  procedure transcript_open(name : string; append : boolean := false);
  procedure transcript_close;
  procedure tlog(msg : string);
  impure function transcript_lines return natural;
end package;

package body transcript_pkg is
  type state_t is protected
    procedure set_open(b : boolean);
    impure function is_open return boolean;
    procedure bump;
    impure function lines return natural;
  end protected;
  type state_t is protected body
    variable o : boolean := false;
    variable n : natural := 0;
    procedure set_open(b : boolean) is begin o := b; end procedure;
    impure function is_open return boolean is begin return o; end function;
    procedure bump is begin n := n + 1; end procedure;
    impure function lines return natural is begin return n; end function;
  end protected body;

  shared variable st : state_t;
  file tfile : text;

  procedure transcript_open(name : string; append : boolean := false) is
    variable status : file_open_status;
  begin
    if append then
      file_open(status, tfile, name, append_mode);
    else
      file_open(status, tfile, name, write_mode);
    end if;
    assert status = open_ok report "cannot open " & name & ": " & file_open_status'image(status) severity failure;
    st.set_open(true);
  end procedure;

  procedure transcript_close is
  begin
    if st.is_open then
      file_close(tfile);
      st.set_open(false);
    end if;
  end procedure;

  procedure tlog(msg : string) is
    variable l : line;
  begin
    write(l, to_string(now, ns) & " " & msg);
    if st.is_open then
      writeline(tfile, l);
      st.bump;
    else
      writeline(output, l);
    end if;
  end procedure;

  impure function transcript_lines return natural is
  begin
    return st.lines;
  end function;
end package body;

use std.textio.all;
use work.transcript_pkg.all;

entity tb is
  generic (settings : string := "mode=verbose;period=2.5 ns;ratio=0.75;count=3;flag=true;level=warning");
end entity;

architecture sim of tb is
  impure function setting(key : string) return string is
    variable start : natural := 0;
    variable stop_i : natural;
  begin
    for i in settings'range loop
      if i + key'length <= settings'high and settings(i to i + key'length) = key & "=" then
        start := i + key'length + 1;
        stop_i := settings'high;
        for j in start to settings'high loop
          if settings(j) = ';' then
            stop_i := j - 1;
            exit;
          end if;
        end loop;
        return settings(start to stop_i);
      end if;
    end loop;
    return "";
  end function;

  constant MODE   : mode_t := mode_t'value(setting("mode"));
  constant PERIOD : time := time'value(setting("period"));
  constant RATIO  : real := real'value(setting("ratio"));
  constant COUNT  : natural := natural'value(setting("count"));
  constant FLAG   : boolean := boolean'value(setting("flag"));
  constant LEVEL  : severity_level := severity_level'value(setting("level"));
begin
  process
    file rd : text;
    variable l : line;
    variable n : natural := 0;
  begin
    report "mode " & mode_t'image(MODE) & " period " & time'image(PERIOD) & " ratio " & real'image(RATIO) & " count " & integer'image(COUNT) & " flag " & boolean'image(FLAG) & " level " & severity_level'image(LEVEL);
    tlog("to output before open");
    transcript_open("transcript.txt");
    for i in 1 to COUNT loop
      wait for PERIOD;
      tlog("tick " & integer'image(i) & " scaled " & time'image(PERIOD * RATIO * real(i)));
    end loop;
    transcript_close;
    transcript_open("transcript.txt", append => true);
    tlog("appended after reopen, mode " & mode_t'image(mode_t'pred(MODE)));
    transcript_close;
    file_open(rd, "transcript.txt", read_mode);
    while not endfile(rd) loop
      readline(rd, l);
      n := n + 1;
      report "line " & integer'image(n) & ": " & l.all & " (" & integer'image(l'length) & ")";
    end loop;
    file_close(rd);
    report "lines written " & integer'image(transcript_lines) & " read " & integer'image(n) severity LEVEL;
    report "bad value next" severity note;
    n := natural'value(setting("ratio"));
    report "not reached";
    wait;
  end process;
end architecture;
