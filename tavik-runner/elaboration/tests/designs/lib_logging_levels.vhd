-- A logging library in the style of open-source verification kits: severity levels with per-level
-- counters and stop limits in a protected log, formatted messages built in textio lines, column
-- justification, hexadecimal and binary images, a message id table and a summary at the end.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

package log_types_pkg is
  type log_level_t is (trace, debug, info, warning, error, failure);
  type level_counts_t is array (log_level_t) of natural;
  type level_flags_t is array (log_level_t) of boolean;
  subtype msg_id_t is natural range 0 to 15;
  type msg_id_names_t is array (msg_id_t) of string(1 to 8);

  constant LEVEL_WIDTH : positive := 7;
  constant NO_STOP : natural := 0;

  function level_name (level : log_level_t) return string;
  function level_name (level : log_level_t; width : natural) return string;
  function is_error (level : log_level_t) return boolean;
  function to_vhdl_severity (level : log_level_t) return severity_level;
  function fit (s : string; width : positive) return string;
end package;

package body log_types_pkg is
  function level_name (level : log_level_t) return string is
    constant img : string := log_level_t'image(level);
    variable result : string(img'range);
  begin
    for i in img'range loop
      if img(i) >= 'a' and img(i) <= 'z' then
        result(i) := character'val(character'pos(img(i)) - 32);
      else
        result(i) := img(i);
      end if;
    end loop;
    return result;
  end function;

  function level_name (level : log_level_t; width : natural) return string is
  begin
    return justify(level_name(level), left, width);
  end function;

  function is_error (level : log_level_t) return boolean is
  begin
    return level >= error;
  end function;

  function to_vhdl_severity (level : log_level_t) return severity_level is
  begin
    case level is
      when trace | debug | info => return note;
      when warning => return severity_level'(warning);
      when error => return severity_level'(error);
      when failure => return severity_level'(failure);
    end case;
  end function;

  -- Cuts a string to a width, marking the cut with "..".
  function fit (s : string; width : positive) return string is
    alias norm : string(1 to s'length) is s;
  begin
    if norm'length <= width then
      return norm;
    elsif width <= 2 then
      return norm(1 to width);
    else
      return norm(1 to width - 2) & "..";
    end if;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use std.textio.all;
use work.log_types_pkg.all;

package log_pkg is
  type log_t is protected
    procedure set_name (name : string);
    impure function get_name return string;
    procedure set_stop_limit (level : log_level_t; limit : natural);
    procedure set_visible (level : log_level_t; enable : boolean := true);
    impure function is_visible (level : log_level_t) return boolean;
    procedure set_id_name (id : msg_id_t; name : string);
    impure function id_name (id : msg_id_t) return string;
    procedure count (level : log_level_t);
    impure function get_count (level : log_level_t) return natural;
    impure function total_errors return natural;
    impure function should_stop (level : log_level_t) return boolean;
    procedure clear;
  end protected;

  shared variable default_log : log_t;

  procedure log (level : log_level_t; msg : string; id : msg_id_t := 0);
  procedure log (msg : string);
  procedure trace (msg : string; id : msg_id_t := 0);
  procedure debug (msg : string; id : msg_id_t := 0);
  procedure info (msg : string; id : msg_id_t := 0);
  procedure warning (msg : string; id : msg_id_t := 0);
  procedure error (msg : string; id : msg_id_t := 0);

  procedure check_equal (got, expected : integer; msg : string := "check_equal"; id : msg_id_t := 0);
  procedure check_equal (got, expected : std_logic_vector; msg : string := "check_equal";
                         id : msg_id_t := 0);
  procedure check_equal (got, expected : string; msg : string := "check_equal"; id : msg_id_t := 0);
  procedure check (condition : boolean; msg : string := "check"; level : log_level_t := error);

  function hex_image (v : std_logic_vector) return string;
  function hex_image (v : integer; digits : positive := 8) return string;
  function bin_image (v : std_logic_vector) return string;
  procedure log_summary (title : string := "Summary");

  alias note_msg is info [string, msg_id_t];
  alias fail_msg is error [string, msg_id_t];
end package;

package body log_pkg is
  type log_t is protected body
    variable name_ptr : line := new string'("log");
    variable counts : level_counts_t := (others => 0);
    variable limits : level_counts_t := (error => 0, failure => 1, others => NO_STOP);
    variable visible : level_flags_t := (trace | debug => false, others => true);
    variable id_names : msg_id_names_t := (0 => "default ", others => (others => ' '));

    procedure set_name (name : string) is
    begin
      deallocate(name_ptr);
      name_ptr := new string'(name);
    end procedure;

    impure function get_name return string is
    begin
      return name_ptr.all;
    end function;

    procedure set_stop_limit (level : log_level_t; limit : natural) is
    begin
      limits(level) := limit;
    end procedure;

    procedure set_visible (level : log_level_t; enable : boolean := true) is
    begin
      visible(level) := enable;
    end procedure;

    impure function is_visible (level : log_level_t) return boolean is
    begin
      return visible(level);
    end function;

    procedure set_id_name (id : msg_id_t; name : string) is
      variable padded : string(1 to 8) := (others => ' ');
      constant n : natural := minimum(name'length, padded'length);
    begin
      padded(1 to n) := name(name'left to name'left + n - 1);
      id_names(id) := padded;
    end procedure;

    impure function id_name (id : msg_id_t) return string is
      variable last : natural := 0;
    begin
      for i in id_names(id)'range loop
        if id_names(id)(i) /= ' ' then
          last := i;
        end if;
      end loop;
      return id_names(id)(1 to last);
    end function;

    procedure count (level : log_level_t) is
    begin
      counts(level) := counts(level) + 1;
    end procedure;

    impure function get_count (level : log_level_t) return natural is
    begin
      return counts(level);
    end function;

    impure function total_errors return natural is
    begin
      return counts(error) + counts(failure);
    end function;

    impure function should_stop (level : log_level_t) return boolean is
    begin
      return limits(level) /= NO_STOP and counts(level) >= limits(level);
    end function;

    procedure clear is
    begin
      counts := (others => 0);
    end procedure;
  end protected body;

  procedure log (level : log_level_t; msg : string; id : msg_id_t := 0) is
    variable l : line;
  begin
    default_log.count(level);
    if not default_log.is_visible(level) then
      return;
    end if;
    write(l, justify(time'image(now), right, 10));
    write(l, string'(" | "));
    write(l, level_name(level, LEVEL_WIDTH));
    write(l, string'(" | "));
    write(l, justify(default_log.id_name(id), left, 8));
    write(l, string'(" | "));
    write(l, msg);
    writeline(output, l);
    if default_log.should_stop(level) then
      report "stop limit reached for " & level_name(level) severity failure;
    end if;
  end procedure;

  procedure log (msg : string) is
  begin
    log(info, msg);
  end procedure;

  procedure trace (msg : string; id : msg_id_t := 0) is
  begin
    log(trace, msg, id);
  end procedure;

  procedure debug (msg : string; id : msg_id_t := 0) is
  begin
    log(debug, msg, id);
  end procedure;

  procedure info (msg : string; id : msg_id_t := 0) is
  begin
    log(info, msg, id);
  end procedure;

  procedure warning (msg : string; id : msg_id_t := 0) is
  begin
    log(warning, msg, id);
  end procedure;

  procedure error (msg : string; id : msg_id_t := 0) is
  begin
    log(level => error, msg => msg, id => id);
  end procedure;

  procedure check_equal (got, expected : integer; msg : string := "check_equal"; id : msg_id_t := 0) is
  begin
    if got = expected then
      log(debug, msg & ": " & to_string(got), id);
    else
      log(error, msg & ": got " & to_string(got) & ", expected " & integer'image(expected), id);
    end if;
  end procedure;

  procedure check_equal (got, expected : std_logic_vector; msg : string := "check_equal";
                         id : msg_id_t := 0) is
  begin
    if got = expected then
      log(debug, msg & ": " & hex_image(got), id);
    else
      log(error, msg & ": got " & hex_image(got) & " (" & bin_image(got) & "), expected "
                 & hex_image(expected), id);
    end if;
  end procedure;

  procedure check_equal (got, expected : string; msg : string := "check_equal"; id : msg_id_t := 0) is
  begin
    if got = expected then
      log(debug, msg & ": """ & got & """", id);
    else
      log(error, msg & ": got """ & got & """, expected """ & expected & """", id);
    end if;
  end procedure;

  procedure check (condition : boolean; msg : string := "check"; level : log_level_t := error) is
  begin
    if not condition then
      log(level, msg & " failed");
    end if;
  end procedure;

  function hex_image (v : std_logic_vector) return string is
  begin
    return "x""" & to_hstring(v) & """";
  end function;

  function hex_image (v : integer; digits : positive := 8) return string is
    constant HEX : string(1 to 16) := "0123456789ABCDEF";
    variable result : string(1 to digits);
    variable rest : natural := v;
  begin
    for i in result'reverse_range loop
      result(i) := HEX(rest mod 16 + 1);
      rest := rest / 16;
    end loop;
    return "0x" & result;
  end function;

  function bin_image (v : std_logic_vector) return string is
    variable result : string(1 to v'length);
    variable i : positive := 1;
  begin
    for b in v'range loop
      result(i) := std_logic'image(v(b))(2);
      i := i + 1;
    end loop;
    return result;
  end function;

  procedure log_summary (title : string := "Summary") is
    variable l : line;
    variable total : natural := 0;
  begin
    write(l, string'("== ") & title & " of " & default_log.get_name & " ==");
    writeline(output, l);
    for level in log_level_t loop
      write(l, level_name(level, LEVEL_WIDTH));
      write(l, ':');
      write(l, default_log.get_count(level), right, 5);
      writeline(output, l);
      total := total + default_log.get_count(level);
    end loop;
    swrite(l, "total  :");
    write(l, total, right, 5);
    write(l, string'(", errors "));
    write(l, default_log.total_errors);
    writeline(output, l);
    deallocate(l);
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.log_types_pkg.all;
use work.log_pkg.all;

-- A small device checked through the log: a priority encoder written with `case?`.
entity prio_enc is
  port (req : in std_logic_vector(3 downto 0); grant : out std_logic_vector(1 downto 0);
        valid : out std_logic);
end entity;

architecture rtl of prio_enc is
begin
  process (all)
  begin
    valid <= '1';
    case? req is
      when "1---" => grant <= "11";
      when "01--" => grant <= "10";
      when "001-" => grant <= "01";
      when "0001" => grant <= "00";
      when others => grant <= "00"; valid <= '0';
    end case?;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;
use work.log_types_pkg.all;
use work.log_pkg.all;

entity tb is
end entity;

architecture test of tb is
  signal req : std_logic_vector(3 downto 0) := (others => '0');
  signal grant : std_logic_vector(1 downto 0);
  signal valid : std_logic;
begin
  dut : entity work.prio_enc port map (req => req, grant => grant, valid => valid);

  stimulus : process
    variable expected : std_logic_vector(1 downto 0);
    variable l : line;
    variable word : std_logic_vector(15 downto 0) := x"BEEF";
    constant banner : string := "logging self-test";
  begin
    default_log.set_name("tb_log");
    default_log.set_id_name(1, "encoder");
    default_log.set_id_name(2, "strings-and-more");
    default_log.set_stop_limit(error, 10);
    info("start of " & banner(1 to 7) & " " & banner(banner'length - 8 to banner'high), 0);
    default_log.set_visible(debug);
    for i in 0 to 15 loop
      req <= std_logic_vector(to_unsigned(i, 4));
      wait for 1 ns;
      expected := "11" when req(3) = '1' else
                  "10" when req(2) = '1' else
                  "01" when req(1) = '1' else
                  "00";
      check_equal(grant, expected, "grant for " & to_string(req), 1);
      check(valid = '1' or i = 0, "valid for " & integer'image(i));
    end loop;
    default_log.set_visible(debug, false);
    check_equal(grant, "10", id => 1);
    check_equal(to_integer(unsigned(word(7 downto 0))), 16#EF#, "low byte", 2);
    check_equal(to_integer(unsigned(word(15 downto 8))), 16#BE#, msg => "high byte");
    check_equal(fit("a rather long message", 10), "a rather..", "fit");
    warning("hex of 48879 is " & hex_image(48879, 4) & " and of word " & hex_image(word));
    note_msg("id 2 reads " & default_log.id_name(2), 2);
    write(l, string'("justified: ["));
    write(l, justify("ab", right, 5) & "|" & justify("cd", left, 5) & "|" & justify("toolong", right, 3));
    write(l, ']');
    writeline(output, l);
    swrite(l, "image length " & integer'image(integer'image(-1234)'length));
    writeline(output, l);
    log("levels: " & level_name(trace) & " " & to_string(is_error(warning)) & " "
        & to_string(is_error(failure)) & " " & severity_level'image(to_vhdl_severity(warning)));
    fail_msg("one deliberate error", 0);
    log_summary;
    log_summary(title => "Final");
    report "errors " & integer'image(default_log.total_errors)
      severity to_vhdl_severity(info);
    wait;
  end process;
end architecture;
