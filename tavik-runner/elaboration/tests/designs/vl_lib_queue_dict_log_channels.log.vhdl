use std.textio.all;

package log_pkg is
  type level_t is (trace, debug, info, warning, error, failure);
  type level_counts_t is array (level_t) of natural;

  type logger_t is protected
    procedure set_name(new_name : string);
    impure function get_name return string;
    procedure set_threshold(level : level_t);
    procedure mock(enable : boolean);
    procedure log(level : level_t; msg : string);
    impure function last_message return string;
    impure function count(level : level_t) return natural;
  end protected;

  shared variable root : logger_t;
  -- Children keep their own counts and forward a copy of every message to the root.
  function short_name(path : string) return string;
end package;

package body log_pkg is
  function short_name(path : string) return string is
    variable first : integer := path'left;
    variable last : integer := path'right;
  begin
    -- ":tb:dut:" -> "tb.dut"; labels are separated by ':' and may end with one.
    while first <= last and path(first) = ':' loop
      first := first + 1;
    end loop;
    while last >= first and path(last) = ':' loop
      last := last - 1;
    end loop;
    return path(first to last);
  end function;

  type logger_t is protected body
    variable name : line := new string'("root");
    variable threshold : level_t := info;
    variable mocked : boolean := false;
    variable last : line := new string'("");
    variable counts : level_counts_t := (others => 0);

    procedure set_name(new_name : string) is
    begin
      deallocate(name);
      name := new string'(new_name);
    end procedure;

    impure function get_name return string is
    begin
      return name.all;
    end function;

    procedure set_threshold(level : level_t) is
    begin
      threshold := level;
    end procedure;

    procedure mock(enable : boolean) is
    begin
      mocked := enable;
    end procedure;

    procedure log(level : level_t; msg : string) is
      variable l : line;
      constant img : string := level_t'image(level);
    begin
      counts(level) := counts(level) + 1;
      if level < threshold then
        return;
      end if;
      write(l, justify(img, left, 8) & justify(name.all, right, 24) & " - " & msg);
      deallocate(last);
      last := new string'(l.all);
      if mocked then
        deallocate(l);
        return;
      end if;
      writeline(output, l);
    end procedure;

    impure function last_message return string is
    begin
      return last.all;
    end function;

    impure function count(level : level_t) return natural is
    begin
      return counts(level);
    end function;
  end protected body;
end package body;
