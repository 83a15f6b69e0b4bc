-- library uv
-- methods_pkg: procedure and function overloads with defaults and signal parameters, aliases of both and of an operator
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;
use work.types_pkg.all;

package methods_pkg is
  constant shared_msg_id_panel : t_msg_id_panel := C_MSG_ID_PANEL_DEFAULT;

  type t_counters is protected
    procedure increment (level : t_alert_level; number : natural := 1);
    impure function get (level : t_alert_level) return natural;
    procedure set_stop_limit (level : t_alert_level; limit : natural);
    impure function get_stop_limit (level : t_alert_level) return natural;
    procedure set_attention (level : t_alert_level; attention : t_attention);
    impure function get_attention (level : t_alert_level) return t_attention;
    procedure reset;
  end protected;
  shared variable protected_alert_counters : t_counters;

  procedure log (msg_id : t_msg_id; msg : string; scope : string := C_TB_SCOPE_DEFAULT;
                 msg_id_panel : t_msg_id_panel := shared_msg_id_panel; log_destination : natural := 0);
  procedure log (msg : string; scope : string := C_TB_SCOPE_DEFAULT);
  procedure alert (alert_level : t_alert_level; msg : string; scope : string := C_TB_SCOPE_DEFAULT);
  procedure tb_error (msg : string; scope : string := C_TB_SCOPE_DEFAULT);
  procedure tb_warning (msg : string; scope : string := C_TB_SCOPE_DEFAULT);
  procedure tb_note (msg : string; scope : string := C_TB_SCOPE_DEFAULT);
  procedure increment_expected_alerts (alert_level : t_alert_level; number : natural := 1;
                                       msg : string := ""; scope : string := C_TB_SCOPE_DEFAULT);
  procedure report_alert_counters (order : t_order);
  procedure report_alert_counters (dummy : t_void);

  impure function check_value (value : boolean; exp : boolean; alert_level : t_alert_level; msg : string;
                               scope : string := C_TB_SCOPE_DEFAULT; msg_id : t_msg_id := ID_CHECK;
                               msg_id_panel : t_msg_id_panel := shared_msg_id_panel) return boolean;
  impure function check_value (value : std_logic_vector; exp : std_logic_vector; match_strictness : t_attention;
                               alert_level : t_alert_level; msg : string; scope : string := C_TB_SCOPE_DEFAULT;
                               radix : t_radix := HEX_BIN_IF_INVALID; msg_id : t_msg_id := ID_CHECK;
                               msg_id_panel : t_msg_id_panel := shared_msg_id_panel) return boolean;
  impure function check_value (value : std_logic_vector; exp : std_logic_vector; alert_level : t_alert_level;
                               msg : string; scope : string := C_TB_SCOPE_DEFAULT;
                               radix : t_radix := HEX_BIN_IF_INVALID; msg_id : t_msg_id := ID_CHECK;
                               msg_id_panel : t_msg_id_panel := shared_msg_id_panel) return boolean;
  impure function check_value (value : unsigned; exp : unsigned; alert_level : t_alert_level; msg : string;
                               scope : string := C_TB_SCOPE_DEFAULT; radix : t_radix := HEX_BIN_IF_INVALID;
                               msg_id : t_msg_id := ID_CHECK;
                               msg_id_panel : t_msg_id_panel := shared_msg_id_panel) return boolean;
  impure function check_value (value : integer; exp : integer; alert_level : t_alert_level; msg : string;
                               scope : string := C_TB_SCOPE_DEFAULT; msg_id : t_msg_id := ID_CHECK;
                               msg_id_panel : t_msg_id_panel := shared_msg_id_panel) return boolean;
  procedure check_value (value : boolean; exp : boolean; alert_level : t_alert_level; msg : string;
                         scope : string := C_TB_SCOPE_DEFAULT; msg_id : t_msg_id := ID_CHECK;
                         msg_id_panel : t_msg_id_panel := shared_msg_id_panel);
  procedure check_value (value : std_logic_vector; exp : std_logic_vector; alert_level : t_alert_level;
                         msg : string; scope : string := C_TB_SCOPE_DEFAULT;
                         radix : t_radix := HEX_BIN_IF_INVALID; msg_id : t_msg_id := ID_CHECK;
                         msg_id_panel : t_msg_id_panel := shared_msg_id_panel);
  procedure check_value (value : unsigned; exp : unsigned; alert_level : t_alert_level; msg : string;
                         scope : string := C_TB_SCOPE_DEFAULT; radix : t_radix := HEX_BIN_IF_INVALID;
                         msg_id : t_msg_id := ID_CHECK; msg_id_panel : t_msg_id_panel := shared_msg_id_panel);
  procedure check_value (value : integer; exp : integer; alert_level : t_alert_level; msg : string;
                         scope : string := C_TB_SCOPE_DEFAULT; msg_id : t_msg_id := ID_CHECK;
                         msg_id_panel : t_msg_id_panel := shared_msg_id_panel);
  procedure check_value (value : integer; exp : integer; msg : string; scope : string := C_TB_SCOPE_DEFAULT);
  procedure check_value_in_range (value : integer; min_value : integer; max_value : integer;
                                  alert_level : t_alert_level := ERROR; msg : string := "";
                                  scope : string := C_TB_SCOPE_DEFAULT);
  procedure check_stable (signal target : boolean; stable_req : time; alert_level : t_alert_level;
                          msg : string; scope : string := C_TB_SCOPE_DEFAULT);
  procedure check_stable (signal target : std_logic_vector; stable_req : time; alert_level : t_alert_level;
                          msg : string; scope : string := C_TB_SCOPE_DEFAULT);
  procedure await_value (signal target : std_logic; exp : std_logic; min_time : time; max_time : time;
                         alert_level : t_alert_level; msg : string; scope : string := C_TB_SCOPE_DEFAULT);
  procedure await_value (signal target : std_logic_vector; exp : std_logic_vector; min_time : time;
                         max_time : time; alert_level : t_alert_level; msg : string;
                         scope : string := C_TB_SCOPE_DEFAULT);
  procedure clock_generator (signal clock_signal : inout std_logic; constant clock_period : in time;
                             constant clock_high_percentage : in natural range 1 to 99 := 50);
  procedure clock_generator (signal clock_signal : inout std_logic; signal clock_ena : in boolean;
                             constant clock_period : in time; constant clock_name : in string;
                             constant clock_high_percentage : in natural range 1 to 99 := 50);
  procedure gen_pulse (signal target : inout std_logic; constant pulse_duration : time;
                       constant msg : string; constant scope : string := C_TB_SCOPE_DEFAULT);
  procedure gen_pulse (signal target : inout std_logic; signal clock_signal : std_logic;
                       constant num_periods : natural; constant msg : string;
                       constant scope : string := C_TB_SCOPE_DEFAULT);
  procedure gen_pulse (signal target : inout std_logic_vector; constant pulse_value : std_logic_vector;
                       signal clock_signal : std_logic; constant num_periods : natural; constant msg : string);
  procedure wait_num_rising_edge (signal clk : std_logic; constant num_rising_edge : natural);
  function to_string (value : std_logic_vector; radix : t_radix; format : t_format_zeros := AS_IS;
                      prefix : t_radix_prefix := EXCL_RADIX) return string;
  function to_string (value : unsigned; radix : t_radix; format : t_format_zeros := AS_IS;
                      prefix : t_radix_prefix := EXCL_RADIX) return string;
  function to_string (value : t_byte_array; radix : t_radix := HEX) return string;
  function justify (val : string; width : natural; fill : character := ' ') return string;
  function "&" (l : string; r : t_alert_level) return string;
  function "&" (l : t_msg_id; r : string) return string;
  impure function get_alert_counter (alert_level : t_alert_level) return natural;

  alias error is tb_error [string, string];
  alias warning is tb_warning [string, string];
  alias check is check_value [integer, integer, string, string];
  alias join is "&" [string, t_alert_level return string];
  alias await_high is await_value [std_logic, std_logic, time, time, t_alert_level, string, string];
end package methods_pkg;

package body methods_pkg is
  type t_counters is protected body
    variable counters : t_alert_counters := (others => 0);
    variable expected : t_alert_counters := (others => 0);
    variable ctrl : t_global_ctrl := (attention => (others => REGARD),
                                      stop_limit => (ERROR | TB_ERROR | FAILURE | TB_FAILURE => 1, others => 0));

    procedure increment (level : t_alert_level; number : natural := 1) is
    begin
      if level /= NO_ALERT then
        counters(level) := counters(level) + number;
      end if;
    end procedure;

    impure function get (level : t_alert_level) return natural is
    begin
      return counters(level);
    end function;

    procedure set_stop_limit (level : t_alert_level; limit : natural) is
    begin
      ctrl.stop_limit(level) := limit;
    end procedure;

    impure function get_stop_limit (level : t_alert_level) return natural is
    begin
      return ctrl.stop_limit(level);
    end function;

    procedure set_attention (level : t_alert_level; attention : t_attention) is
    begin
      ctrl.attention(level) := attention;
    end procedure;

    impure function get_attention (level : t_alert_level) return t_attention is
    begin
      return ctrl.attention(level);
    end function;

    procedure reset is
    begin
      counters := (others => 0);
    end procedure;
  end protected body;

  function justify (val : string; width : natural; fill : character := ' ') return string is
    variable result : string(1 to width) := (others => fill);
  begin
    if val'length >= width then
      return val;
    end if;
    result(1 to val'length) := val;
    return result;
  end function;

  function "&" (l : string; r : t_alert_level) return string is
  begin
    return l & t_alert_level'image(r);
  end function;

  function "&" (l : t_msg_id; r : string) return string is
  begin
    return t_msg_id'image(l) & r;
  end function;

  procedure log (msg_id : t_msg_id; msg : string; scope : string := C_TB_SCOPE_DEFAULT;
                 msg_id_panel : t_msg_id_panel := shared_msg_id_panel; log_destination : natural := 0) is
    variable l : line;
  begin
    if msg_id_panel(msg_id) then
      write(l, C_LOG_PREFIX & justify(t_msg_id'image(msg_id), 18) & justify(scope, 10) & msg);
      writeline(output, l);
    end if;
  end procedure;

  procedure log (msg : string; scope : string := C_TB_SCOPE_DEFAULT) is
  begin
    log(ID_SEQUENCER, msg, scope);
  end procedure;

  procedure alert (alert_level : t_alert_level; msg : string; scope : string := C_TB_SCOPE_DEFAULT) is
    variable l : line;
  begin
    protected_alert_counters.increment(alert_level);
    if protected_alert_counters.get_attention(alert_level) = IGNORE then
      return;
    end if;
    write(l, C_LOG_PREFIX & "=== " & t_alert_level'image(alert_level) & " === " & scope & ": " & msg);
    writeline(output, l);
  end procedure;

  procedure tb_error (msg : string; scope : string := C_TB_SCOPE_DEFAULT) is
  begin
    alert(TB_ERROR, msg, scope);
  end procedure;

  procedure tb_warning (msg : string; scope : string := C_TB_SCOPE_DEFAULT) is
  begin
    alert(TB_WARNING, msg, scope);
  end procedure;

  procedure tb_note (msg : string; scope : string := C_TB_SCOPE_DEFAULT) is
  begin
    alert(TB_NOTE, msg, scope);
  end procedure;

  procedure increment_expected_alerts (alert_level : t_alert_level; number : natural := 1;
                                       msg : string := ""; scope : string := C_TB_SCOPE_DEFAULT) is
  begin
    log(ID_UTIL_SETUP, "Expecting " & to_string(number) & " " & t_alert_level'image(alert_level) & msg, scope);
  end procedure;

  procedure report_alert_counters (order : t_order) is
    variable l : line;
    variable total : natural := 0;
  begin
    for level in NOTE to t_alert_level'right loop
      if protected_alert_counters.get(level) > 0 then
        write(l, justify(t_alert_level'image(level), 14) & ": " & to_string(protected_alert_counters.get(level)));
        writeline(output, l);
      end if;
      if level >= ERROR then
        total := total + protected_alert_counters.get(level);
      end if;
    end loop;
    if order = FINAL then
      write(l, C_LOG_PREFIX & "SUMMARY: " & to_string(total) & " serious alerts");
      writeline(output, l);
    end if;
  end procedure;

  procedure report_alert_counters (dummy : t_void) is
  begin
    report_alert_counters(FINAL);
  end procedure;

  impure function get_alert_counter (alert_level : t_alert_level) return natural is
  begin
    return protected_alert_counters.get(alert_level);
  end function;

  function to_string (value : std_logic_vector; radix : t_radix; format : t_format_zeros := AS_IS;
                      prefix : t_radix_prefix := EXCL_RADIX) return string is
    constant bin_str : string := to_string(value);
  begin
    case radix is
      when BIN =>
        if prefix = INCL_RADIX then return "b""" & bin_str & """"; end if;
        return bin_str;
      when HEX =>
        if prefix = INCL_RADIX then return "x""" & to_hstring(value) & """"; end if;
        return to_hstring(value);
      when DEC =>
        return to_string(to_integer(unsigned(value)));
      when HEX_BIN_IF_INVALID =>
        if is_x(value) then
          return to_string(value, BIN, format, prefix);
        end if;
        return to_string(value, HEX, format, prefix);
    end case;
  end function;

  function to_string (value : unsigned; radix : t_radix; format : t_format_zeros := AS_IS;
                      prefix : t_radix_prefix := EXCL_RADIX) return string is
  begin
    return to_string(std_logic_vector(value), radix, format, prefix);
  end function;

  function to_string (value : t_byte_array; radix : t_radix := HEX) return string is
    variable l : line;
  begin
    for i in value'range loop
      write(l, to_string(value(i), radix));
      if i /= value'right then
        write(l, string'(", "));
      end if;
    end loop;
    if l = null then
      return "";
    end if;
    return l.all;
  end function;

  impure function check_value (value : boolean; exp : boolean; alert_level : t_alert_level; msg : string;
                               scope : string := C_TB_SCOPE_DEFAULT; msg_id : t_msg_id := ID_CHECK;
                               msg_id_panel : t_msg_id_panel := shared_msg_id_panel) return boolean is
  begin
    if value = exp then
      log(msg_id, "check_value() => OK, for boolean " & to_string(value) & ". " & msg, scope, msg_id_panel);
      return true;
    end if;
    alert(alert_level, "check_value() => Failed. Boolean was " & to_string(value) & ". Expected " & to_string(exp) & ". " & msg, scope);
    return false;
  end function;

  impure function check_value (value : std_logic_vector; exp : std_logic_vector; match_strictness : t_attention;
                               alert_level : t_alert_level; msg : string; scope : string := C_TB_SCOPE_DEFAULT;
                               radix : t_radix := HEX_BIN_IF_INVALID; msg_id : t_msg_id := ID_CHECK;
                               msg_id_panel : t_msg_id_panel := shared_msg_id_panel) return boolean is
    alias a_value : std_logic_vector(value'length - 1 downto 0) is value;
    alias a_exp : std_logic_vector(exp'length - 1 downto 0) is exp;
    variable is_match : boolean;
  begin
    if match_strictness = IGNORE then
      is_match := std_match(a_value, a_exp);
    else
      is_match := a_value = a_exp;
    end if;
    if is_match then
      log(msg_id, "check_value() => OK, for slv " & to_string(value, radix, AS_IS, INCL_RADIX) & ". " & msg, scope, msg_id_panel);
      return true;
    end if;
    alert(alert_level, "check_value() => Failed. slv Was " & to_string(value, radix, AS_IS, INCL_RADIX) &
          ". Expected " & to_string(exp, radix, AS_IS, INCL_RADIX) & ". " & msg, scope);
    return false;
  end function;

  impure function check_value (value : std_logic_vector; exp : std_logic_vector; alert_level : t_alert_level;
                               msg : string; scope : string := C_TB_SCOPE_DEFAULT;
                               radix : t_radix := HEX_BIN_IF_INVALID; msg_id : t_msg_id := ID_CHECK;
                               msg_id_panel : t_msg_id_panel := shared_msg_id_panel) return boolean is
  begin
    return check_value(value, exp, EXPECT, alert_level, msg, scope, radix, msg_id, msg_id_panel);
  end function;

  impure function check_value (value : unsigned; exp : unsigned; alert_level : t_alert_level; msg : string;
                               scope : string := C_TB_SCOPE_DEFAULT; radix : t_radix := HEX_BIN_IF_INVALID;
                               msg_id : t_msg_id := ID_CHECK;
                               msg_id_panel : t_msg_id_panel := shared_msg_id_panel) return boolean is
  begin
    return check_value(std_logic_vector(value), std_logic_vector(exp), alert_level, msg, scope, radix, msg_id, msg_id_panel);
  end function;

  impure function check_value (value : integer; exp : integer; alert_level : t_alert_level; msg : string;
                               scope : string := C_TB_SCOPE_DEFAULT; msg_id : t_msg_id := ID_CHECK;
                               msg_id_panel : t_msg_id_panel := shared_msg_id_panel) return boolean is
  begin
    if value = exp then
      log(msg_id, "check_value() => OK, for int " & to_string(value) & ". " & msg, scope, msg_id_panel);
      return true;
    end if;
    alert(alert_level, "check_value() => Failed. int Was " & to_string(value) & ". Expected " & to_string(exp) & ". " & msg, scope);
    return false;
  end function;

  procedure check_value (value : boolean; exp : boolean; alert_level : t_alert_level; msg : string;
                         scope : string := C_TB_SCOPE_DEFAULT; msg_id : t_msg_id := ID_CHECK;
                         msg_id_panel : t_msg_id_panel := shared_msg_id_panel) is
    variable v_check_ok : boolean;
  begin
    v_check_ok := check_value(value, exp, alert_level, msg, scope, msg_id, msg_id_panel);
  end procedure;

  procedure check_value (value : std_logic_vector; exp : std_logic_vector; alert_level : t_alert_level;
                         msg : string; scope : string := C_TB_SCOPE_DEFAULT;
                         radix : t_radix := HEX_BIN_IF_INVALID; msg_id : t_msg_id := ID_CHECK;
                         msg_id_panel : t_msg_id_panel := shared_msg_id_panel) is
    variable v_check_ok : boolean;
  begin
    v_check_ok := check_value(value, exp, alert_level, msg, scope, radix, msg_id, msg_id_panel);
  end procedure;

  procedure check_value (value : unsigned; exp : unsigned; alert_level : t_alert_level; msg : string;
                         scope : string := C_TB_SCOPE_DEFAULT; radix : t_radix := HEX_BIN_IF_INVALID;
                         msg_id : t_msg_id := ID_CHECK; msg_id_panel : t_msg_id_panel := shared_msg_id_panel) is
    variable v_check_ok : boolean;
  begin
    v_check_ok := check_value(value, exp, alert_level, msg, scope, radix, msg_id, msg_id_panel);
  end procedure;

  procedure check_value (value : integer; exp : integer; alert_level : t_alert_level; msg : string;
                         scope : string := C_TB_SCOPE_DEFAULT; msg_id : t_msg_id := ID_CHECK;
                         msg_id_panel : t_msg_id_panel := shared_msg_id_panel) is
    variable v_check_ok : boolean;
  begin
    v_check_ok := check_value(value, exp, alert_level, msg, scope, msg_id, msg_id_panel);
  end procedure;

  procedure check_value (value : integer; exp : integer; msg : string; scope : string := C_TB_SCOPE_DEFAULT) is
  begin
    check_value(value, exp, ERROR, msg, scope);
  end procedure;

  procedure check_value_in_range (value : integer; min_value : integer; max_value : integer;
                                  alert_level : t_alert_level := ERROR; msg : string := "";
                                  scope : string := C_TB_SCOPE_DEFAULT) is
  begin
    if value < min_value or value > max_value then
      alert(alert_level, "check_value_in_range() => Failed. " & to_string(value) & " not in [" &
            to_string(min_value) & ", " & to_string(max_value) & "]. " & msg, scope);
    else
      log(ID_CHECK, "check_value_in_range() => OK. " & msg, scope);
    end if;
  end procedure;

  procedure check_stable (signal target : boolean; stable_req : time; alert_level : t_alert_level;
                          msg : string; scope : string := C_TB_SCOPE_DEFAULT) is
  begin
    if target'last_event < stable_req then
      alert(alert_level, "check_stable() => Failed. Switched " & to_string(target'last_event) & " ago. " & msg, scope);
    else
      log(ID_CHECK, "check_stable() => OK. " & msg, scope);
    end if;
  end procedure;

  procedure check_stable (signal target : std_logic_vector; stable_req : time; alert_level : t_alert_level;
                          msg : string; scope : string := C_TB_SCOPE_DEFAULT) is
  begin
    if target'last_event < stable_req then
      alert(alert_level, "check_stable() => Failed. " & msg, scope);
    else
      log(ID_CHECK, "check_stable() => OK. " & msg, scope);
    end if;
  end procedure;

  procedure await_value (signal target : std_logic; exp : std_logic; min_time : time; max_time : time;
                         alert_level : t_alert_level; msg : string; scope : string := C_TB_SCOPE_DEFAULT) is
    constant start_time : time := now;
  begin
    if target /= exp then
      wait until target = exp for max_time;
    end if;
    if target /= exp then
      alert(alert_level, "await_value() => Failed. Timed out. " & msg, scope);
    elsif now - start_time < min_time then
      alert(alert_level, "await_value() => Failed. Too early. " & msg, scope);
    else
      log(ID_POS_ACK, "await_value(" & to_string(exp) & ") => OK after " & to_string(now - start_time) & ". " & msg, scope);
    end if;
  end procedure;

  procedure await_value (signal target : std_logic_vector; exp : std_logic_vector; min_time : time;
                         max_time : time; alert_level : t_alert_level; msg : string;
                         scope : string := C_TB_SCOPE_DEFAULT) is
  begin
    if target /= exp then
      wait until target = exp for max_time;
    end if;
    if target /= exp then
      alert(alert_level, "await_value() => Failed. Timed out. " & msg, scope);
    else
      log(ID_POS_ACK, "await_value(" & to_string(exp, HEX, AS_IS, INCL_RADIX) & ") => OK. " & msg, scope);
    end if;
  end procedure;

  procedure clock_generator (signal clock_signal : inout std_logic; constant clock_period : in time;
                             constant clock_high_percentage : in natural range 1 to 99 := 50) is
    constant high_time : time := clock_period * clock_high_percentage / 100;
  begin
    loop
      clock_signal <= '1';
      wait for high_time;
      clock_signal <= '0';
      wait for clock_period - high_time;
    end loop;
  end procedure;

  procedure clock_generator (signal clock_signal : inout std_logic; signal clock_ena : in boolean;
                             constant clock_period : in time; constant clock_name : in string;
                             constant clock_high_percentage : in natural range 1 to 99 := 50) is
    constant high_time : time := clock_period * clock_high_percentage / 100;
  begin
    clock_signal <= '0';
    loop
      if not clock_ena then
        wait until clock_ena;
      end if;
      clock_signal <= '1';
      wait for high_time;
      clock_signal <= '0';
      wait for clock_period - high_time;
    end loop;
  end procedure;

  procedure gen_pulse (signal target : inout std_logic; constant pulse_duration : time;
                       constant msg : string; constant scope : string := C_TB_SCOPE_DEFAULT) is
    constant initial : std_logic := target;
  begin
    target <= not initial;
    wait for pulse_duration;
    target <= initial;
    log(ID_GEN_PULSE, "Pulsed for " & to_string(pulse_duration) & ". " & msg, scope);
  end procedure;

  procedure gen_pulse (signal target : inout std_logic; signal clock_signal : std_logic;
                       constant num_periods : natural; constant msg : string;
                       constant scope : string := C_TB_SCOPE_DEFAULT) is
    constant initial : std_logic := target;
  begin
    wait until falling_edge(clock_signal);
    target <= not initial;
    for i in 1 to num_periods loop
      wait until falling_edge(clock_signal);
    end loop;
    target <= initial;
    log(ID_GEN_PULSE, "Pulsed for " & to_string(num_periods) & " clk periods. " & msg, scope);
  end procedure;

  procedure gen_pulse (signal target : inout std_logic_vector; constant pulse_value : std_logic_vector;
                       signal clock_signal : std_logic; constant num_periods : natural; constant msg : string) is
    constant initial : std_logic_vector(target'range) := target;
  begin
    wait until falling_edge(clock_signal);
    target <= pulse_value;
    for i in 1 to num_periods loop
      wait until falling_edge(clock_signal);
    end loop;
    target <= initial;
    log(ID_GEN_PULSE, "Pulsed to " & to_string(pulse_value, HEX, AS_IS, INCL_RADIX) & ". " & msg);
  end procedure;

  procedure wait_num_rising_edge (signal clk : std_logic; constant num_rising_edge : natural) is
  begin
    for i in 1 to num_rising_edge loop
      wait until rising_edge(clk);
    end loop;
  end procedure;
end package body methods_pkg;
