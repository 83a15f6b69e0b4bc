-- Alerts and logs: a tree of named IDs, counts per level, stop counts, a transcript and a summary.
use std.textio.all;
library vlib;
use vlib.strutil_pkg.all;

package alertlog_pkg is
  type level_t is (DEBUG, INFO, WARNING, ERROR, FAILURE);
  type count_arr is array (level_t range WARNING to FAILURE) of natural;
  subtype id_t is integer range -1 to 63;
  constant ROOT_ID : id_t := 0;

  type alertlog_pt is protected
    impure function new_id(name : string; parent : id_t := ROOT_ID) return id_t;
    impure function path(id : id_t) return string;
    procedure set_stop_count(level : level_t; n : natural);
    procedure set_log_enable(level : level_t; en : boolean);
    procedure open_transcript(name : string);
    procedure close_transcript;
    procedure alert(id : id_t; level : level_t; msg : string);
    procedure log(id : id_t; level : level_t; msg : string);
    impure function count(id : id_t; level : level_t) return natural;
    impure function total_errors return natural;
    procedure summary(name : string);
  end protected;

  shared variable alog : alertlog_pt;

  procedure alert(id : id_t; msg : string; level : level_t := ERROR);
  procedure log(id : id_t; msg : string; level : level_t := INFO);
  procedure affirm(id : id_t; cond : boolean; msg : string);
  procedure end_of_test(name : string; use_finish : boolean := false);
end package;

package body alertlog_pkg is
  type alertlog_pt is protected body
    type name_ptr is access string;
    type node_t is record
      name : name_ptr;
      parent : id_t;
      counts : count_arr;
    end record;
    type node_arr is array (id_t range 0 to 63) of node_t;
    variable nodes : node_arr;
    variable used : natural := 1;
    variable stop_at : count_arr := (WARNING => 0, ERROR => 0, FAILURE => 1);
    variable enabled : boolean_vector(0 to 4) := (false, true, true, true, true);
    file transcript : text;
    variable transcript_open : boolean := false;

    impure function new_id(name : string; parent : id_t := ROOT_ID) return id_t is
      variable id : id_t;
    begin
      if nodes(0).name = null then
        nodes(0).name := new string'("top");
        nodes(0).parent := -1;
        nodes(0).counts := (others => 0);
      end if;
      for i in 1 to used - 1 loop
        if nodes(i).parent = parent and nodes(i).name.all = name then
          return i;
        end if;
      end loop;
      id := used;
      used := used + 1;
      nodes(id).name := new string'(name);
      nodes(id).parent := parent;
      nodes(id).counts := (others => 0);
      return id;
    end function;

    impure function path(id : id_t) return string is
    begin
      if id <= 0 then
        return "top";
      end if;
      return path(nodes(id).parent) & "." & nodes(id).name.all;
    end function;

    procedure set_stop_count(level : level_t; n : natural) is
    begin
      stop_at(level) := n;
    end procedure;

    procedure set_log_enable(level : level_t; en : boolean) is
    begin
      enabled(level_t'pos(level)) := en;
    end procedure;

    procedure emit(text_line : string) is
      variable l : line;
    begin
      if transcript_open then
        write(l, text_line);
        writeline(transcript, l);
      end if;
      write(l, text_line);
      writeline(output, l);
    end procedure;

    procedure open_transcript(name : string) is
      variable st : file_open_status;
    begin
      file_open(st, transcript, name, write_mode);
      transcript_open := st = OPEN_OK;
    end procedure;

    procedure close_transcript is
    begin
      if transcript_open then
        file_close(transcript);
        transcript_open := false;
      end if;
    end procedure;

    procedure bump(id : id_t; level : level_t) is
      variable i : integer := id;
    begin
      while i >= 0 loop
        nodes(i).counts(level) := nodes(i).counts(level) + 1;
        i := nodes(i).parent;
      end loop;
    end procedure;

    procedure alert(id : id_t; level : level_t; msg : string) is
      variable lvl : level_t := level;
    begin
      if lvl < WARNING then
        lvl := WARNING;
      end if;
      if nodes(0).name = null then
        nodes(0).name := new string'("top");
        nodes(0).parent := -1;
        nodes(0).counts := (others => 0);
      end if;
      bump(id, lvl);
      emit(justify(time'image(now), right, 10) & "  " & pad_right(level_t'image(lvl), 8) & " "
           & pad_right(path(id), 18) & msg);
      if stop_at(lvl) > 0 and nodes(0).counts(lvl) >= stop_at(lvl) then
        emit("stop count of " & to_string(stop_at(lvl)) & " " & level_t'image(lvl) & " reached");
        summary("stopped");
        std.env.stop(1);
      end if;
    end procedure;

    procedure log(id : id_t; level : level_t; msg : string) is
    begin
      if enabled(level_t'pos(level)) then
        emit(justify(time'image(now), right, 10) & "  " & pad_right(level_t'image(level), 8) & " "
             & pad_right(path(id), 18) & msg);
      end if;
    end procedure;

    impure function count(id : id_t; level : level_t) return natural is
    begin
      return nodes(id).counts(level);
    end function;

    impure function total_errors return natural is
    begin
      return nodes(0).counts(ERROR) + nodes(0).counts(FAILURE);
    end function;

    procedure summary(name : string) is
      variable verdict : string(1 to 6);
    begin
      if total_errors = 0 then
        verdict := "PASSED";
      else
        verdict := "FAILED";
      end if;
      emit("==== " & verdict & " " & name & " at " & to_string(now, ns));
      emit(pad_right("id", 20) & pad_left("warn", 6) & pad_left("error", 6) & pad_left("fail", 6));
      for i in 0 to used - 1 loop
        emit(pad_right(path(i), 20) & pad_left(integer'image(nodes(i).counts(WARNING)), 6)
             & pad_left(integer'image(nodes(i).counts(ERROR)), 6)
             & pad_left(integer'image(nodes(i).counts(FAILURE)), 6));
      end loop;
    end procedure;
  end protected body;

  procedure alert(id : id_t; msg : string; level : level_t := ERROR) is
  begin
    alog.alert(id, level, msg);
  end procedure;

  procedure log(id : id_t; msg : string; level : level_t := INFO) is
  begin
    alog.log(id, level, msg);
  end procedure;

  procedure affirm(id : id_t; cond : boolean; msg : string) is
  begin
    if cond then
      alog.log(id, DEBUG, "ok: " & msg);
    else
      alog.alert(id, ERROR, "failed: " & msg);
    end if;
  end procedure;

  procedure end_of_test(name : string; use_finish : boolean := false) is
    variable errs : natural;
  begin
    alog.summary(name);
    alog.close_transcript;
    errs := alog.total_errors;
    if use_finish then
      std.env.finish(errs);
    else
      std.env.stop(errs);
    end if;
  end procedure;
end package body;
