-- library vu
-- logger_pkg and checker_pkg: loggers kept in integer vector pointers, checkers over them
use std.textio.all;
use work.string_ops.all;
use work.integer_vector_ptr_pkg.all;

package logger_pkg is
  type log_level_t is (trace, debug, pass, info, warning, error, failure);
  type log_level_vec_t is array (natural range <>) of log_level_t;
  type logger_t is record
    p_data : integer_vector_ptr_t;
  end record;
  constant null_logger : logger_t := (p_data => null_ptr);
  type logger_vec_t is array (natural range <>) of logger_t;

  impure function get_logger (name : string; parent : logger_t := null_logger) return logger_t;
  impure function get_name (logger : logger_t) return string;
  impure function get_log_count (logger : logger_t; log_level : log_level_t) return natural;
  impure function get_log_count (logger : logger_t) return natural;
  procedure log (logger : logger_t; msg : string; log_level : log_level_t := info;
                 path_offset : natural := 0; line_num : natural := 0; file_name : string := "");
  procedure debug (logger : logger_t; msg : string; line_num : natural := 0; file_name : string := "");
  procedure info (logger : logger_t; msg : string; line_num : natural := 0; file_name : string := "");
  procedure warning (logger : logger_t; msg : string; line_num : natural := 0; file_name : string := "");
  procedure error (logger : logger_t; msg : string; line_num : natural := 0; file_name : string := "");
  procedure info (msg : string; line_num : natural := 0; file_name : string := "");
  procedure show (logger : logger_t; log_level : log_level_t);
  procedure hide (logger : logger_t; log_level : log_level_t);
  procedure show (logger : logger_t; log_levels : log_level_vec_t);
  impure function is_visible (logger : logger_t; log_level : log_level_t) return boolean;
  impure function default_logger return logger_t;
  alias warn is warning [logger_t, string, natural, string];
end package;

package body logger_pkg is
  constant id_idx : natural := 0;
  constant parent_idx : natural := 1;
  constant name_idx : natural := 2;
  constant visible_idx : natural := 3;
  constant count_idx : natural := 4;
  constant logger_length : natural := count_idx + log_level_t'pos(log_level_t'high) + 1;

  type name_table_t is protected
    impure function add (name : string) return natural;
    impure function get (id : natural) return string;
    procedure set_root (ptr : integer_vector_ptr_t);
    impure function get_root return integer_vector_ptr_t;
  end protected;

  type name_table_t is protected body
    variable names : lines_t := new line_vector(0 to 7);
    variable used : natural := 0;
    variable root : integer_vector_ptr_t := null_ptr;

    procedure set_root (ptr : integer_vector_ptr_t) is
    begin
      root := ptr;
    end procedure;

    impure function get_root return integer_vector_ptr_t is
    begin
      return root;
    end function;

    impure function add (name : string) return natural is
      variable old : lines_t;
    begin
      if used > names'high then
        old := names;
        names := new line_vector(0 to 2 * old'length - 1);
        names(old'range) := old.all;
        deallocate(old);
      end if;
      names(used) := new string'(name);
      used := used + 1;
      return used - 1;
    end function;

    impure function get (id : natural) return string is
    begin
      return names(id).all;
    end function;
  end protected body;

  shared variable name_table : name_table_t;

  impure function new_logger (name : string; parent : logger_t) return logger_t is
    variable data : integer_vector_ptr_t := new_integer_vector_ptr(logger_length, 0);
  begin
    set(data, id_idx, to_integer(data));
    set(data, parent_idx, to_integer(parent.p_data));
    set(data, name_idx, name_table.add(name));
    set(data, visible_idx, 16#7C#);
    return (p_data => data);
  end function;

  impure function get_logger (name : string; parent : logger_t := null_logger) return logger_t is
  begin
    return new_logger(name, parent);
  end function;

  impure function get_name (logger : logger_t) return string is
  begin
    return name_table.get(get(logger.p_data, name_idx));
  end function;

  impure function get_full_name (logger : logger_t) return string is
    constant parent : integer := get(logger.p_data, parent_idx);
  begin
    if parent < 0 then
      return get_name(logger);
    end if;
    return get_full_name((p_data => to_integer_vector_ptr(parent))) & ":" & get_name(logger);
  end function;

  impure function get_log_count (logger : logger_t; log_level : log_level_t) return natural is
  begin
    return get(logger.p_data, count_idx + log_level_t'pos(log_level));
  end function;

  impure function get_log_count (logger : logger_t) return natural is
    variable total : natural := 0;
  begin
    for level in log_level_t loop
      total := total + get_log_count(logger, level);
    end loop;
    return total;
  end function;

  impure function is_visible (logger : logger_t; log_level : log_level_t) return boolean is
    constant mask : integer := get(logger.p_data, visible_idx);
  begin
    return (mask / 2 ** log_level_t'pos(log_level)) mod 2 = 1;
  end function;

  procedure set_bit (logger : logger_t; log_level : log_level_t; value : boolean) is
    constant bit_value : integer := 2 ** log_level_t'pos(log_level);
    variable mask : integer := get(logger.p_data, visible_idx);
  begin
    if is_visible(logger, log_level) /= value then
      if value then mask := mask + bit_value; else mask := mask - bit_value; end if;
      set(logger.p_data, visible_idx, mask);
    end if;
  end procedure;

  procedure show (logger : logger_t; log_level : log_level_t) is
  begin
    set_bit(logger, log_level, true);
  end procedure;

  procedure hide (logger : logger_t; log_level : log_level_t) is
  begin
    set_bit(logger, log_level, false);
  end procedure;

  procedure show (logger : logger_t; log_levels : log_level_vec_t) is
  begin
    for i in log_levels'range loop
      show(logger, log_levels(i));
    end loop;
  end procedure;

  procedure log (logger : logger_t; msg : string; log_level : log_level_t := info;
                 path_offset : natural := 0; line_num : natural := 0; file_name : string := "") is
    variable l : line;
    constant idx : natural := count_idx + log_level_t'pos(log_level);
  begin
    set(logger.p_data, idx, get(logger.p_data, idx) + 1);
    if is_visible(logger, log_level) then
      write(l, upper(log_level_t'image(log_level)) * 1);
      write(l, string'(" - "));
      write(l, get_full_name(logger) & " - " & msg);
      if file_name /= "" then
        write(l, " (" & file_name & ":" & image(line_num) & ")");
      end if;
      writeline(output, l);
    end if;
  end procedure;

  procedure debug (logger : logger_t; msg : string; line_num : natural := 0; file_name : string := "") is
  begin
    log(logger, msg, debug, 0, line_num, file_name);
  end procedure;

  procedure info (logger : logger_t; msg : string; line_num : natural := 0; file_name : string := "") is
  begin
    log(logger, msg, info, 0, line_num, file_name);
  end procedure;

  procedure warning (logger : logger_t; msg : string; line_num : natural := 0; file_name : string := "") is
  begin
    log(logger, msg, warning, 0, line_num, file_name);
  end procedure;

  procedure error (logger : logger_t; msg : string; line_num : natural := 0; file_name : string := "") is
  begin
    log(logger, msg, error, 0, line_num, file_name);
  end procedure;

  impure function default_logger return logger_t is
  begin
    if name_table.get_root = null_ptr then
      name_table.set_root(new_logger("default", null_logger).p_data);
    end if;
    return (p_data => name_table.get_root);
  end function;

  procedure info (msg : string; line_num : natural := 0; file_name : string := "") is
  begin
    info(default_logger, msg, line_num, file_name);
  end procedure;
end package body;

use work.logger_pkg.all;
use work.string_ops.all;

package checker_pkg is
  type checker_t is record
    logger : logger_t;
    default_level : log_level_t;
  end record;
  impure function new_checker (name : string; default_level : log_level_t := error) return checker_t;
  procedure check (checker : checker_t; expr : boolean; msg : string := "Check failed";
                   level : log_level_t := error; line_num : natural := 0; file_name : string := "");
  procedure check_equal (checker : checker_t; got, expected : integer; msg : string := "Equality check failed";
                         line_num : natural := 0; file_name : string := "");
  procedure check_equal (checker : checker_t; got, expected : string; msg : string := "Equality check failed";
                         line_num : natural := 0; file_name : string := "");
  procedure check_equal (checker : checker_t; got, expected : bit_vector; msg : string := "Equality check failed";
                         line_num : natural := 0; file_name : string := "");
  procedure check_equal (checker : checker_t; got, expected : boolean; msg : string := "Equality check failed";
                         line_num : natural := 0; file_name : string := "");
  procedure check_true (checker : checker_t; expr : boolean; msg : string := "True check failed");
  procedure check_false (checker : checker_t; expr : boolean; msg : string := "False check failed");
  procedure check_relation (checker : checker_t; expr : boolean; msg : string := "Relation check failed");
  impure function check (checker : checker_t; expr : boolean; msg : string := "Check failed") return boolean;
  impure function failures (checker : checker_t) return natural;
end package;

package body checker_pkg is
  impure function new_checker (name : string; default_level : log_level_t := error) return checker_t is
  begin
    return (logger => get_logger(name), default_level => default_level);
  end function;

  procedure check (checker : checker_t; expr : boolean; msg : string := "Check failed";
                   level : log_level_t := error; line_num : natural := 0; file_name : string := "") is
  begin
    if expr then
      log(checker.logger, msg, pass, 0, line_num, file_name);
    else
      log(checker.logger, msg, level, 0, line_num, file_name);
    end if;
  end procedure;

  procedure check_equal (checker : checker_t; got, expected : integer; msg : string := "Equality check failed";
                         line_num : natural := 0; file_name : string := "") is
  begin
    check(checker, got = expected, msg & " - Got " & image(got) & ". Expected " & image(expected) & ".",
          checker.default_level, line_num, file_name);
  end procedure;

  procedure check_equal (checker : checker_t; got, expected : string; msg : string := "Equality check failed";
                         line_num : natural := 0; file_name : string := "") is
  begin
    check(checker, got = expected, msg & " - Got " & image(got) & ". Expected " & image(expected) & ".",
          checker.default_level, line_num, file_name);
  end procedure;

  procedure check_equal (checker : checker_t; got, expected : bit_vector; msg : string := "Equality check failed";
                         line_num : natural := 0; file_name : string := "") is
  begin
    check(checker, got = expected, msg & " - Got " & image(got) & ". Expected " & image(expected) & ".",
          checker.default_level, line_num, file_name);
  end procedure;

  procedure check_equal (checker : checker_t; got, expected : boolean; msg : string := "Equality check failed";
                         line_num : natural := 0; file_name : string := "") is
  begin
    check(checker, got = expected, msg & " - Got " & image(got) & ". Expected " & image(expected) & ".",
          checker.default_level, line_num, file_name);
  end procedure;

  procedure check_true (checker : checker_t; expr : boolean; msg : string := "True check failed") is
  begin
    check(checker, expr, msg);
  end procedure;

  procedure check_false (checker : checker_t; expr : boolean; msg : string := "False check failed") is
  begin
    check(checker, not expr, msg);
  end procedure;

  procedure check_relation (checker : checker_t; expr : boolean; msg : string := "Relation check failed") is
  begin
    check(checker, expr, msg);
  end procedure;

  impure function check (checker : checker_t; expr : boolean; msg : string := "Check failed") return boolean is
  begin
    check(checker, expr, msg);
    return expr;
  end function;

  impure function failures (checker : checker_t) return natural is
  begin
    return get_log_count(checker.logger, error) + get_log_count(checker.logger, failure);
  end function;
end package body;
