-- String utilities, a protected logger, generic queue and sort packages with `is <>` defaults, records
-- of unconstrained arrays and a context declaration, used together by one bench.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

package str_util_pkg is
  subtype hex_digit_t is character range '0' to 'f';
  type string_ptr is access string;
  type string_list_t is array (natural range <>) of string_ptr;

  function to_upper(c : character) return character;
  function to_upper(s : string) return string;
  function to_lower(s : string) return string;
  function is_space(c : character) return boolean;
  function trim(s : string) return string;
  function find(s : string; pattern : string; start : positive := 1) return natural;
  function starts_with(s, prefix : string) return boolean;
  function ends_with(s, suffix : string) return boolean;
  function replace(s : string; old_c, new_c : character) return string;
  function to_hstring_pad(v : std_ulogic_vector; width : natural := 0) return string;
  function to_dec(n : integer; width : natural := 0; fill : character := ' ') return string;
  function count(s : string; c : character) return natural;
  function join(a, b : string; sep : string := ", ") return string;
  function bool_str(b : boolean) return string;
  procedure append(variable l : inout line; s : string);
  alias upcase is to_upper [string return string];
end package;

package body str_util_pkg is
  function to_upper(c : character) return character is
  begin
    if c >= 'a' and c <= 'z' then
      return character'val(character'pos(c) - 32);
    end if;
    return c;
  end function;

  function to_upper(s : string) return string is
    variable r : string(1 to s'length) := s;
  begin
    for i in r'range loop
      r(i) := to_upper(r(i));
    end loop;
    return r;
  end function;

  function to_lower(s : string) return string is
    variable r : string(s'range);
  begin
    for i in s'range loop
      case s(i) is
        when 'A' to 'Z' => r(i) := character'val(character'pos(s(i)) + 32);
        when others => r(i) := s(i);
      end case;
    end loop;
    return r;
  end function;

  function is_space(c : character) return boolean is
  begin
    return c = ' ' or c = HT or c = CR or c = LF or c = character'val(160);
  end function;

  function trim(s : string) return string is
    variable lo : integer := s'low;
    variable hi : integer := s'high;
  begin
    while lo <= hi and is_space(s(lo)) loop lo := lo + 1; end loop;
    while hi >= lo and is_space(s(hi)) loop hi := hi - 1; end loop;
    if lo > hi then
      return "";
    end if;
    return s(lo to hi);
  end function;

  function find(s : string; pattern : string; start : positive := 1) return natural is
    constant n : string(1 to s'length) := s;
    constant p : string(1 to pattern'length) := pattern;
  begin
    if p'length = 0 or p'length > n'length then
      return 0;
    end if;
    for i in start to n'length - p'length + 1 loop
      if n(i to i + p'length - 1) = p then
        return i;
      end if;
    end loop;
    return 0;
  end function;

  function starts_with(s, prefix : string) return boolean is
  begin
    return s'length >= prefix'length and find(s, prefix) = 1;
  end function;

  function ends_with(s, suffix : string) return boolean is
    constant n : string(1 to s'length) := s;
  begin
    if suffix'length > n'length then return false; end if;
    return n(n'length - suffix'length + 1 to n'length) = suffix;
  end function;

  function replace(s : string; old_c, new_c : character) return string is
    variable r : string(s'range) := s;
  begin
    for i in r'range loop
      if r(i) = old_c then r(i) := new_c; end if;
    end loop;
    return r;
  end function;

  function to_hstring_pad(v : std_ulogic_vector; width : natural := 0) return string is
    constant h : string := to_hstring(v);
  begin
    if h'length >= width then
      return h;
    end if;
    return (1 to width - h'length => '0') & h;
  end function;

  function to_dec(n : integer; width : natural := 0; fill : character := ' ') return string is
    constant img : string := integer'image(n);
  begin
    if img'length >= width then
      return img;
    end if;
    return (1 to width - img'length => fill) & img;
  end function;

  function count(s : string; c : character) return natural is
    variable k : natural := 0;
  begin
    for i in s'range loop
      if s(i) = c then k := k + 1; end if;
    end loop;
    return k;
  end function;

  function join(a, b : string; sep : string := ", ") return string is
  begin
    if a'length = 0 then return b; end if;
    if b'length = 0 then return a; end if;
    return a & sep & b;
  end function;

  function bool_str(b : boolean) return string is
  begin
    return boolean'image(b);
  end function;

  procedure append(variable l : inout line; s : string) is
  begin
    write(l, s);
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use std.textio.all;
use work.str_util_pkg.all;

package log_pkg is
  type log_level_t is (TRACE, DEBUG, INFO, WARNING, ERROR, FATAL);
  type level_counts_t is array (log_level_t) of natural;
  type level_names_t is array (log_level_t) of string(1 to 7);
  constant LEVEL_NAMES : level_names_t := (
    TRACE => "TRACE  ", DEBUG => "DEBUG  ", INFO => "INFO   ",
    WARNING => "WARNING", ERROR => "ERROR  ", FATAL => "FATAL  ");

  type logger_t is protected
    procedure set_name(name : string);
    procedure set_threshold(level : log_level_t);
    impure function get_threshold return log_level_t;
    procedure log(level : log_level_t; msg : string);
    impure function count(level : log_level_t) return natural;
    impure function total_errors return natural;
    procedure reset;
  end protected;

  shared variable default_logger : logger_t;

  procedure log_info(msg : string);
  procedure log_error(msg : string);
  procedure check_equal(got, expected : std_ulogic_vector; msg : string := "");
  procedure check_equal(got, expected : integer; msg : string := "");
  procedure check(cond : boolean; msg : string := "check failed"; level : log_level_t := ERROR);
  alias info is log_info [string];
  alias err is log_error [string];
  procedure final_report;
end package;

package body log_pkg is
  type logger_t is protected body
    variable name_v : line := new string'("default");
    variable threshold_v : log_level_t := INFO;
    variable counts_v : level_counts_t := (others => 0);

    procedure set_name(name : string) is
    begin
      deallocate(name_v);
      name_v := new string'(name);
    end procedure;

    procedure set_threshold(level : log_level_t) is
    begin
      threshold_v := level;
    end procedure;

    impure function get_threshold return log_level_t is
    begin
      return threshold_v;
    end function;

    procedure log(level : log_level_t; msg : string) is
      variable l : line;
    begin
      counts_v(level) := counts_v(level) + 1;
      if level < threshold_v then
        return;
      end if;
      write(l, now, right, 12);
      write(l, string'(" "));
      write(l, LEVEL_NAMES(level));
      append(l, " [" & name_v.all & "] " & msg);
      writeline(output, l);
    end procedure;

    impure function count(level : log_level_t) return natural is
    begin
      return counts_v(level);
    end function;

    impure function total_errors return natural is
    begin
      return counts_v(ERROR) + counts_v(FATAL);
    end function;

    procedure reset is
    begin
      counts_v := (others => 0);
    end procedure;
  end protected body;

  procedure log_info(msg : string) is
  begin
    default_logger.log(INFO, msg);
  end procedure;

  procedure log_error(msg : string) is
  begin
    default_logger.log(ERROR, msg);
  end procedure;

  procedure check_equal(got, expected : std_ulogic_vector; msg : string := "") is
  begin
    if got /= expected then
      default_logger.log(ERROR, join(msg, "got " & to_hstring(got) & " expected " & to_hstring(expected)));
    end if;
  end procedure;

  procedure check_equal(got, expected : integer; msg : string := "") is
  begin
    check(got = expected, join(msg, "got " & to_dec(got) & " expected " & integer'image(expected)));
  end procedure;

  procedure check(cond : boolean; msg : string := "check failed"; level : log_level_t := ERROR) is
  begin
    if not cond then
      default_logger.log(level, msg);
    end if;
  end procedure;

  procedure final_report is
    variable l : line;
  begin
    for lvl in log_level_t loop
      write(l, LEVEL_NAMES(lvl) & ": " & to_dec(default_logger.count(lvl), 4));
      writeline(output, l);
    end loop;
    assert default_logger.total_errors = 0 report "errors were logged" severity failure;
  end procedure;
end package body;

package queue_generic_pkg is
  generic (
    type element_t;
    constant CAPACITY : positive := 16;
    function to_string(e : element_t) return string is <>
  );
  type storage_t is array (0 to CAPACITY - 1) of element_t;
  type queue_t is protected
    procedure push(e : element_t);
    impure function pop return element_t;
    impure function is_empty return boolean;
    impure function is_full return boolean;
    impure function size return natural;
    impure function image return string;
  end protected;
end package;

package body queue_generic_pkg is
  type queue_t is protected body
    variable data : storage_t;
    variable head, tail : natural range 0 to CAPACITY - 1 := 0;
    variable fill : natural range 0 to CAPACITY := 0;

    procedure push(e : element_t) is
    begin
      assert fill < CAPACITY report "queue overflow" severity failure;
      data(tail) := e;
      tail := (tail + 1) mod CAPACITY;
      fill := fill + 1;
    end procedure;

    impure function pop return element_t is
      variable e : element_t;
    begin
      assert fill > 0 report "queue underflow" severity failure;
      e := data(head);
      head := (head + 1) mod CAPACITY;
      fill := fill - 1;
      return e;
    end function;

    impure function is_empty return boolean is begin return fill = 0; end function;
    impure function is_full return boolean is begin return fill = CAPACITY; end function;
    impure function size return natural is begin return fill; end function;

    impure function image return string is
      impure function rec(i, left : natural) return string is
      begin
        if left = 0 then return ""; end if;
        return to_string(data(i)) & " " & rec((i + 1) mod CAPACITY, left - 1);
      end function;
    begin
      return "[" & rec(head, fill) & "]";
    end function;
  end protected body;
end package body;

package sort_generic_pkg is
  generic (
    type element_t;
    function "<" (a, b : element_t) return boolean is <>
  );
  type array_t is array (natural range <>) of element_t;
  procedure sort(variable a : inout array_t);
  function is_sorted(a : array_t) return boolean;
  function max_of(a : array_t) return element_t;
end package;

package body sort_generic_pkg is
  procedure sort(variable a : inout array_t) is
    variable t : element_t;
  begin
    for i in a'low + 1 to a'high loop
      t := a(i);
      for j in i - 1 downto a'low loop
        exit when not (t < a(j));
        a(j + 1) := a(j);
        a(j) := t;
      end loop;
    end loop;
  end procedure;

  function is_sorted(a : array_t) return boolean is
  begin
    for i in a'low to a'high - 1 loop
      if a(i + 1) < a(i) then return false; end if;
    end loop;
    return true;
  end function;

  function max_of(a : array_t) return element_t is
    variable m : element_t := a(a'low);
  begin
    for i in a'range loop
      if m < a(i) then m := a(i); end if;
    end loop;
    return m;
  end function;
end package body;

package int_queue_pkg is new work.queue_generic_pkg
  generic map (element_t => integer, CAPACITY => 8, to_string => integer'image);

library ieee;
use ieee.std_logic_1164.all;
package slv_queue_pkg is new work.queue_generic_pkg
  generic map (element_t => std_logic_vector(7 downto 0), to_string => to_hstring);

package int_sort_pkg is new work.sort_generic_pkg
  generic map (element_t => integer);

package real_sort_pkg is new work.sort_generic_pkg
  generic map (element_t => real, "<" => "<");

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package bus_pkg is
  -- Unconstrained record elements, constrained at the object.
  type axis_t is record
    tdata  : std_ulogic_vector;
    tkeep  : std_ulogic_vector;
    tvalid : std_ulogic;
    tlast  : std_ulogic;
    tuser  : std_ulogic_vector;
  end record;
  subtype axis8_t is axis_t(tdata(7 downto 0), tkeep(0 downto 0), tuser(open));
  subtype axis32_t is axis_t(tdata(31 downto 0), tkeep(3 downto 0), tuser(1 downto 0));
  type axis_array_t is array (natural range <>) of axis_t;
  subtype axis32_array_t is axis_array_t(open)(tdata(31 downto 0), tkeep(3 downto 0), tuser(1 downto 0));

  type reg_bank_t is array (natural range <>) of std_ulogic_vector(31 downto 0);
  type regs_rec_t is record
    ctrl   : std_ulogic_vector(31 downto 0);
    status : std_ulogic_vector(31 downto 0);
    bank   : reg_bank_t(0 to 7);
    names  : string(1 to 8);
    hist   : integer_vector(0 to 3);
  end record;
  constant REGS_INIT : regs_rec_t := (
    ctrl => (others => '0'), status => x"0000_00FF",
    bank => (0 => x"DEAD_BEEF", others => (others => '0')),
    names => "regbank0", hist => (others => 0));

  type matrix_t is array (natural range <>, natural range <>) of integer;
  type byte_mem_t is array (natural range <>) of std_ulogic_vector(7 downto 0);

  function axis_idle(tpl : axis_t) return axis_t;
  function bytes_to_word(b : byte_mem_t) return std_ulogic_vector;
  function word_to_bytes(w : std_ulogic_vector) return byte_mem_t;
  function transpose(m : matrix_t) return matrix_t;
  function reg_read(r : regs_rec_t; addr : natural) return std_ulogic_vector;
  procedure reg_write(variable r : inout regs_rec_t; addr : natural; data : std_ulogic_vector);
  alias read_reg is reg_read [regs_rec_t, natural return std_ulogic_vector];
  alias ctrl_of is REGS_INIT.ctrl;
  alias low_byte : std_ulogic_vector(7 downto 0) is REGS_INIT.status(7 downto 0);
end package;

package body bus_pkg is
  function axis_idle(tpl : axis_t) return axis_t is
    variable r : tpl'subtype;
  begin
    r.tdata := (r.tdata'range => '0');
    r.tkeep := (others => '1');
    r.tvalid := '0';
    r.tlast := '0';
    r.tuser := (r.tuser'range => '0');
    return r;
  end function;

  function bytes_to_word(b : byte_mem_t) return std_ulogic_vector is
    variable w : std_ulogic_vector(b'length * 8 - 1 downto 0);
    alias nb : byte_mem_t(0 to b'length - 1) is b;
  begin
    for i in nb'range loop
      w(i * 8 + 7 downto i * 8) := nb(i);
    end loop;
    return w;
  end function;

  function word_to_bytes(w : std_ulogic_vector) return byte_mem_t is
    alias nw : std_ulogic_vector(w'length - 1 downto 0) is w;
    variable b : byte_mem_t(0 to w'length / 8 - 1);
  begin
    for i in b'range loop
      b(i) := nw(i * 8 + 7 downto i * 8);
    end loop;
    return b;
  end function;

  function transpose(m : matrix_t) return matrix_t is
    variable r : matrix_t(m'range(2), m'range(1));
  begin
    for i in m'range(1) loop
      for j in m'range(2) loop
        r(j, i) := m(i, j);
      end loop;
    end loop;
    return r;
  end function;

  function reg_read(r : regs_rec_t; addr : natural) return std_ulogic_vector is
  begin
    case addr is
      when 0 => return r.ctrl;
      when 1 => return r.status;
      when 2 to 9 => return r.bank(addr - 2);
      when others => return (31 downto 0 => 'X');
    end case;
  end function;

  procedure reg_write(variable r : inout regs_rec_t; addr : natural; data : std_ulogic_vector) is
  begin
    if addr = 0 then
      r.ctrl := data;
    elsif addr >= 2 and addr <= 9 then
      r.bank(addr - 2) := data;
      r.hist := r.hist(1 to 3) & addr;
    end if;
  end procedure;
end package body;

context tb_context is
  library ieee;
  use ieee.std_logic_1164.all;
  use ieee.numeric_std.all;
  use ieee.math_real.all;
  library std;
  use std.textio.all;
  use std.env.all;
end context;

context work.tb_context;
use work.str_util_pkg.all;
use work.log_pkg.all;
use work.bus_pkg.all;

entity tb is
  generic (SEED : positive := 7);
end entity;

architecture sim of tb is
  function hex8(v : std_logic_vector) return string is
  begin
    return to_hstring(v);
  end function;
  package byte_queue is new work.queue_generic_pkg
    generic map (element_t => std_logic_vector(7 downto 0), CAPACITY => 4, to_string => hex8);
  shared variable q : byte_queue.queue_t;
  signal s_axis : axis32_t;
  signal lanes : axis32_array_t(0 to 1);
  signal clk : std_ulogic := '0';
  signal done : boolean := false;
begin
  clk <= not clk after 5 ns when not done;

  stim : process
    variable regs : regs_rec_t := REGS_INIT;
    variable nums : work.int_sort_pkg.array_t(0 to 5) := (5, 3, 9, 1, 7, 2);
    variable reals : work.real_sort_pkg.array_t(1 to 3) := (2.5, -1.0, 0.25);
    variable m : matrix_t(0 to 1, 0 to 2) := ((1, 2, 3), (4, 5, 6));
    variable t : matrix_t(0 to 2, 0 to 1);
    variable s1, s2 : positive := SEED;
    variable r : real;
    variable l : line;
    variable w : std_ulogic_vector(31 downto 0);
  begin
    default_logger.set_name("tb");
    info("start " & to_upper("lib test") & " seed=" & to_dec(SEED, 3, '0'));
    check_equal(find("hello world", "wor"), 7, "find");
    check(starts_with("prefix_x", "prefix"), "starts_with");
    check(ends_with("file.vhd", ".vhd"), "ends_with");
    check(trim("   padded  ") = "padded", "trim");
    check_equal(count("a,b,c,d", ','), 3, "count");
    info(replace("a_b_c", '_', '.') & " " & upcase("mixed Case") & " " & to_lower("LOWER"));
    info("hex " & to_hstring_pad(x"1F", 4) & " " & bool_str(true));

    work.int_sort_pkg.sort(nums);
    check(work.int_sort_pkg.is_sorted(nums), "sorted ints");
    check_equal(work.int_sort_pkg.max_of(nums), 9, "max");
    work.real_sort_pkg.sort(reals);
    info("min real " & real'image(reals(1)));

    t := transpose(m);
    check_equal(t(2, 1), 6, "transpose");

    reg_write(regs, 3, x"CAFE_F00D");
    w := read_reg(regs, 3);
    check_equal(w, x"CAFEF00D", "reg");
    check_equal(bytes_to_word(word_to_bytes(w)), w, "bytes roundtrip");
    info("ctrl " & to_hstring(ctrl_of) & " low " & to_hstring(low_byte) & " hist " & to_dec(regs.hist(3)));

    for i in 0 to 3 loop
      q.push(std_logic_vector(to_unsigned(i * 17, 8)));
    end loop;
    check(q.is_full, "queue full");
    info("queue " & q.image);
    check_equal(q.pop, x"00", "pop");

    uniform(s1, s2, r);
    check(r >= 0.0 and r < 1.0, "uniform");

    s_axis <= axis_idle(s_axis);
    lanes(1) <= axis_idle(lanes(1));
    wait until rising_edge(clk);
    s_axis.tdata <= x"0102_0304";
    s_axis.tvalid <= '1';
    wait until rising_edge(clk);
    check_equal(s_axis.tdata(15 downto 8), x"03", "axis");
    check(lanes(1).tkeep = "1111", "lane keep");
    write(l, string'("axis tuser width "));
    write(l, s_axis.tuser'length);
    writeline(output, l);
    done <= true;
    final_report;
    wait;
  end process;
end architecture;
