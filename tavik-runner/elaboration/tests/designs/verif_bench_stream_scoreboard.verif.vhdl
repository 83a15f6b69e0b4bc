-- A verification library in the style of test-bench frameworks: alert log, generic scoreboards, random and coverage protected types, a transcript, resolved transaction records and bus-functional procedures.
library ieee;
use ieee.std_logic_1164.all;
use std.textio.all;

package vl_log_pkg is
  type level_t is (DEBUG, INFO, WARNING, ERROR, FAILURE);
  type level_count_t is array (level_t) of natural;
  type level_bool_t is array (level_t) of boolean;

  type alert_log_t is protected
    procedure set_name(name : string);
    impure function get_name return string;
    procedure enable(lvl : level_t; en : boolean := true);
    impure function enabled(lvl : level_t) return boolean;
    procedure set_stop_count(lvl : level_t; n : natural);
    procedure alert(lvl : level_t; msg : string);
    procedure log(msg : string; lvl : level_t := INFO);
    impure function count(lvl : level_t) return natural;
    impure function counts return level_count_t;
    impure function error_total return natural;
    procedure report_summary;
    procedure clear;
  end protected alert_log_t;

  shared variable alert_log : alert_log_t;

  procedure alert_if(cond : boolean; msg : string; lvl : level_t := ERROR);
  procedure affirm(cond : boolean; msg : string);
  procedure end_of_test;
  impure function now_str return string;
end package vl_log_pkg;

package body vl_log_pkg is
  impure function now_str return string is
  begin
    return to_string(now, ns);
  end function;

  type alert_log_t is protected body
    variable name_v : line := new string'("default");
    variable counts_v : level_count_t := (others => 0);
    variable enabled_v : level_bool_t := (DEBUG => false, others => true);
    variable stop_v : level_count_t := (ERROR => 3, FAILURE => 1, others => 0);

    procedure set_name(name : string) is
    begin
      deallocate(name_v);
      name_v := new string'(name);
    end procedure;

    impure function get_name return string is
    begin
      return name_v.all;
    end function;

    procedure enable(lvl : level_t; en : boolean := true) is
    begin
      enabled_v(lvl) := en;
    end procedure;

    impure function enabled(lvl : level_t) return boolean is
    begin
      return enabled_v(lvl);
    end function;

    procedure set_stop_count(lvl : level_t; n : natural) is
    begin
      stop_v(lvl) := n;
    end procedure;

    procedure emit(lvl : level_t; msg : string) is
      variable l : line;
    begin
      write(l, justify(now_str, right, 12));
      write(l, string'(" | "));
      write(l, justify(level_t'image(lvl), left, 8));
      write(l, string'("| "));
      write(l, name_v.all & ": " & msg);
      writeline(output, l);
    end procedure;

    procedure alert(lvl : level_t; msg : string) is
    begin
      counts_v(lvl) := counts_v(lvl) + 1;
      if enabled_v(lvl) then
        emit(lvl, msg);
      end if;
      if stop_v(lvl) /= 0 and counts_v(lvl) >= stop_v(lvl) then
        emit(FAILURE, "stop count of " & level_t'image(lvl) & " reached (" & integer'image(counts_v(lvl)) & ")");
        report_summary;
        std.env.stop(1);
      end if;
    end procedure;

    procedure log(msg : string; lvl : level_t := INFO) is
    begin
      if enabled_v(lvl) then
        emit(lvl, msg);
      end if;
    end procedure;

    impure function count(lvl : level_t) return natural is
    begin
      return counts_v(lvl);
    end function;

    impure function counts return level_count_t is
    begin
      return counts_v;
    end function;

    impure function error_total return natural is
    begin
      return counts_v(ERROR) + counts_v(FAILURE);
    end function;

    procedure report_summary is
      variable l : line;
    begin
      write(l, string'("Summary of ") & name_v.all & ":");
      for i in level_t loop
        if i >= WARNING then
          write(l, ' ');
          write(l, level_t'image(i));
          write(l, '=');
          write(l, counts_v(i));
        end if;
      end loop;
      writeline(output, l);
    end procedure;

    procedure clear is
    begin
      counts_v := (others => 0);
    end procedure;
  end protected body alert_log_t;

  procedure alert_if(cond : boolean; msg : string; lvl : level_t := ERROR) is
  begin
    if cond then
      alert_log.alert(lvl, msg);
    end if;
  end procedure;

  procedure affirm(cond : boolean; msg : string) is
  begin
    if cond then
      alert_log.log("passed: " & msg, DEBUG);
    else
      alert_log.alert(ERROR, "failed: " & msg);
    end if;
  end procedure;

  procedure end_of_test is
  begin
    alert_log.report_summary;
    if alert_log.error_total > 0 then
      std.env.stop(1);
    else
      std.env.stop(0);
    end if;
  end procedure;
end package body vl_log_pkg;

use std.textio.all;

package vl_transcript_pkg is
  type transcript_t is protected
    procedure open_file(name : string);
    procedure close_file;
    procedure print(msg : string);
    procedure print_real(lbl : string; r : real; digits : natural := 3);
    impure function lines_written return natural;
    impure function is_open return boolean;
  end protected transcript_t;
  shared variable transcript : transcript_t;
  procedure tprint(msg : string);
end package;

package body vl_transcript_pkg is
  type transcript_t is protected body
    file f : text;
    variable open_v : boolean := false;
    variable n_v : natural := 0;

    procedure open_file(name : string) is
      variable st : file_open_status;
    begin
      if open_v then
        file_close(f);
      end if;
      file_open(st, f, name, write_mode);
      open_v := st = open_ok;
      assert open_v report "cannot open " & name & ": " & file_open_status'image(st) severity error;
    end procedure;

    procedure close_file is
    begin
      if open_v then
        file_close(f);
        open_v := false;
      end if;
    end procedure;

    procedure print(msg : string) is
      variable l : line;
    begin
      if open_v then
        write(l, msg);
        writeline(f, l);
      end if;
      write(l, msg);
      writeline(output, l);
      n_v := n_v + 1;
    end procedure;

    procedure print_real(lbl : string; r : real; digits : natural := 3) is
      variable l : line;
    begin
      write(l, justify(lbl, left, 10));
      write(l, r, right, 12, digits);
      print(l.all);
      deallocate(l);
    end procedure;

    impure function lines_written return natural is
    begin
      return n_v;
    end function;

    impure function is_open return boolean is
    begin
      return open_v;
    end function;
  end protected body;

  procedure tprint(msg : string) is
  begin
    transcript.print(msg);
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;

package vl_rand_pkg is
  type weight_vec_t is array (natural range <>) of natural;
  type rand_t is protected
    procedure init_seed(s1, s2 : positive);
    procedure init_seed(name : string);
    impure function rand_real return real;
    impure function rand_int(lo, hi : integer) return integer;
    impure function rand_slv(lo, hi : natural; width : positive) return std_logic_vector;
    impure function rand_slv(width : positive) return std_logic_vector;
    impure function rand_bool return boolean;
    impure function weighted(w : weight_vec_t) return natural;
    impure function rand_int_excl(lo, hi : integer; excl : integer_vector) return integer;
  end protected rand_t;
end package;

package body vl_rand_pkg is
  type rand_t is protected body
    variable seed1 : positive := 1;
    variable seed2 : positive := 7;

    procedure init_seed(s1, s2 : positive) is
    begin
      seed1 := s1;
      seed2 := s2;
    end procedure;

    procedure init_seed(name : string) is
      variable h1 : natural := 17;
      variable h2 : natural := 31;
    begin
      for i in name'range loop
        h1 := (h1 * 33 + character'pos(name(i))) mod 65521;
        h2 := (h2 * 37 + character'pos(name(i))) mod 65519;
      end loop;
      seed1 := h1 + 1;
      seed2 := h2 + 1;
    end procedure;

    impure function rand_real return real is
      variable r : real;
    begin
      uniform(seed1, seed2, r);
      return r;
    end function;

    impure function rand_int(lo, hi : integer) return integer is
      variable r : real;
    begin
      uniform(seed1, seed2, r);
      return lo + integer(floor(r * real(hi - lo + 1)));
    end function;

    impure function rand_slv(lo, hi : natural; width : positive) return std_logic_vector is
    begin
      return std_logic_vector(to_unsigned(rand_int(lo, hi), width));
    end function;

    impure function rand_slv(width : positive) return std_logic_vector is
      variable v : std_logic_vector(width - 1 downto 0);
    begin
      for i in v'range loop
        if rand_bool then v(i) := '1'; else v(i) := '0'; end if;
      end loop;
      return v;
    end function;

    impure function rand_bool return boolean is
    begin
      return rand_real >= 0.5;
    end function;

    impure function weighted(w : weight_vec_t) return natural is
      variable total : natural := 0;
      variable pick : integer;
    begin
      for i in w'range loop
        total := total + w(i);
      end loop;
      assert total > 0 report "weighted: all weights are zero" severity failure;
      pick := rand_int(0, total - 1);
      for i in w'range loop
        if pick < w(i) then
          return i;
        end if;
        pick := pick - w(i);
      end loop;
      return w'high;
    end function;

    impure function rand_int_excl(lo, hi : integer; excl : integer_vector) return integer is
      variable v : integer;
      variable ok : boolean;
    begin
      loop
        v := rand_int(lo, hi);
        ok := true;
        for i in excl'range loop
          if excl(i) = v then ok := false; exit; end if;
        end loop;
        exit when ok;
      end loop;
      return v;
    end function;
  end protected body;
end package body;

use std.textio.all;

package vl_cov_pkg is
  type bin_t is record
    lo, hi : integer;
    goal : positive;
    hits : natural;
    name : string(1 to 8);
  end record;
  type bin_array_t is array (natural range <>) of bin_t;
  type bin_array_ptr_t is access bin_array_t;

  type cov_t is protected
    procedure add_bins(lo, hi : integer; count : positive := 1; goal : positive := 1);
    procedure add_bin(name : string; lo, hi : integer; goal : positive := 1);
    procedure sample(v : integer);
    impure function covered return boolean;
    impure function coverage return real;
    impure function bin_count return natural;
    impure function uncovered_value return integer;
    procedure write_report;
    procedure clear;
  end protected cov_t;
end package;

package body vl_cov_pkg is
  function pad8(s : string) return string is
    variable r : string(1 to 8) := (others => ' ');
  begin
    for i in 1 to minimum(8, s'length) loop
      r(i) := s(s'low + i - 1);
    end loop;
    return r;
  end function;

  type cov_t is protected body
    variable bins : bin_array_ptr_t := null;
    variable used : natural := 0;

    procedure grow(need : natural) is
      variable old : bin_array_ptr_t;
      variable n : natural;
    begin
      if bins = null then
        bins := new bin_array_t(0 to 1);
        return;
      end if;
      if need <= bins'length then
        return;
      end if;
      n := bins'length * 2;
      while n < need loop
        n := n * 2;
      end loop;
      old := bins;
      bins := new bin_array_t(0 to n - 1);
      bins(0 to old'length - 1) := old.all;
      deallocate(old);
    end procedure;

    procedure add_bin(name : string; lo, hi : integer; goal : positive := 1) is
    begin
      grow(used + 1);
      bins(used) := (lo => lo, hi => hi, goal => goal, hits => 0, name => pad8(name));
      used := used + 1;
    end procedure;

    procedure add_bins(lo, hi : integer; count : positive := 1; goal : positive := 1) is
      variable span : integer := (hi - lo + 1) / count;
      variable b_lo : integer := lo;
    begin
      for i in 0 to count - 1 loop
        if i = count - 1 then
          add_bin("b" & integer'image(i), b_lo, hi, goal);
        else
          add_bin("b" & integer'image(i), b_lo, b_lo + span - 1, goal);
        end if;
        b_lo := b_lo + span;
      end loop;
    end procedure;

    procedure sample(v : integer) is
    begin
      for i in 0 to used - 1 loop
        if v >= bins(i).lo and v <= bins(i).hi then
          bins(i).hits := bins(i).hits + 1;
        end if;
      end loop;
    end procedure;

    impure function covered return boolean is
    begin
      for i in 0 to used - 1 loop
        if bins(i).hits < bins(i).goal then
          return false;
        end if;
      end loop;
      return true;
    end function;

    impure function coverage return real is
      variable done : natural := 0;
    begin
      if used = 0 then
        return 0.0;
      end if;
      for i in 0 to used - 1 loop
        if bins(i).hits >= bins(i).goal then
          done := done + 1;
        end if;
      end loop;
      return 100.0 * real(done) / real(used);
    end function;

    impure function bin_count return natural is
    begin
      return used;
    end function;

    impure function uncovered_value return integer is
    begin
      for i in 0 to used - 1 loop
        if bins(i).hits < bins(i).goal then
          return bins(i).lo;
        end if;
      end loop;
      return integer'low;
    end function;

    procedure write_report is
      variable l : line;
    begin
      for i in 0 to used - 1 loop
        write(l, bins(i).name);
        write(l, string'(" ["));
        write(l, bins(i).lo, right, 4);
        write(l, string'(" :"));
        write(l, bins(i).hi, right, 4);
        write(l, string'("] hits="));
        write(l, bins(i).hits);
        write(l, string'("/"));
        write(l, bins(i).goal);
        writeline(output, l);
      end loop;
      write(l, string'("coverage "));
      write(l, coverage, right, 0, 1);
      write(l, string'("% of "));
      write(l, used);
      write(l, string'(" bins, capacity "));
      write(l, bins'length);
      writeline(output, l);
    end procedure;

    procedure clear is
    begin
      if bins /= null then
        deallocate(bins);
      end if;
      used := 0;
    end procedure;
  end protected body;
end package body;

use work.vl_log_pkg.all;

package vl_sb_generic_pkg is
  generic (
    type item_t;
    function to_str(x : item_t) return string;
    function match(a, b : item_t) return boolean
  );

  type node_t;
  type node_ptr_t is access node_t;
  type node_t is record
    item : item_t;
    seq : natural;
    next_p : node_ptr_t;
  end record;

  type scoreboard_t is protected
    procedure set_name(n : string);
    procedure push(x : item_t);
    procedure check(actual : item_t);
    impure function pop return item_t;
    impure function empty return boolean;
    impure function depth return natural;
    impure function checks return natural;
    impure function errors return natural;
    procedure final_check;
  end protected scoreboard_t;
end package;

package body vl_sb_generic_pkg is
  type scoreboard_t is protected body
    variable head, tail : node_ptr_t := null;
    variable n_v, seq_v, checks_v, errors_v : natural := 0;
    variable name_v : string(1 to 6) := "sb    ";

    procedure set_name(n : string) is
    begin
      name_v := (others => ' ');
      name_v(1 to n'length) := n;
    end procedure;

    procedure push(x : item_t) is
      variable p : node_ptr_t;
    begin
      p := new node_t'(item => x, seq => seq_v, next_p => null);
      seq_v := seq_v + 1;
      if tail = null then
        head := p;
      else
        tail.next_p := p;
      end if;
      tail := p;
      n_v := n_v + 1;
    end procedure;

    impure function pop return item_t is
      variable p : node_ptr_t := head;
      variable x : item_t;
    begin
      assert p /= null report name_v & ": pop from an empty scoreboard" severity failure;
      x := p.item;
      head := p.next_p;
      if head = null then
        tail := null;
      end if;
      deallocate(p);
      n_v := n_v - 1;
      return x;
    end function;

    procedure check(actual : item_t) is
      variable seq : natural;
      variable expected : item_t;
    begin
      checks_v := checks_v + 1;
      if head = null then
        errors_v := errors_v + 1;
        alert_log.alert(ERROR, name_v & ": unexpected " & to_str(actual));
        return;
      end if;
      seq := head.seq;
      expected := pop;
      if match(actual, expected) then
        alert_log.log(name_v & ": #" & integer'image(seq) & " ok " & to_str(actual), DEBUG);
      else
        errors_v := errors_v + 1;
        alert_log.alert(ERROR, name_v & ": #" & integer'image(seq) & " expected " & to_str(expected) & " got " & to_str(actual));
      end if;
    end procedure;

    impure function empty return boolean is
    begin
      return head = null;
    end function;

    impure function depth return natural is
    begin
      return n_v;
    end function;

    impure function checks return natural is
    begin
      return checks_v;
    end function;

    impure function errors return natural is
    begin
      return errors_v;
    end function;

    procedure final_check is
    begin
      alert_if(n_v /= 0, name_v & ": " & integer'image(n_v) & " items left");
      alert_log.log(name_v & ": " & integer'image(checks_v) & " checks, " & integer'image(errors_v) & " errors");
    end procedure;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package vl_types_pkg is
  type packet_t is record
    addr : unsigned(7 downto 0);
    data : std_logic_vector(15 downto 0);
    last : boolean;
  end record;
  function to_str(p : packet_t) return string;
  function match(a, b : packet_t) return boolean;
  function to_str(v : std_logic_vector) return string;
  function match_slv(a, b : std_logic_vector) return boolean;
  function to_str(i : integer) return string;
end package;

package body vl_types_pkg is
  function to_str(p : packet_t) return string is
  begin
    return "(a=" & to_hstring(p.addr) & " d=" & to_hstring(p.data) & " l=" & boolean'image(p.last) & ")";
  end function;
  function match(a, b : packet_t) return boolean is
  begin
    return a.addr = b.addr and a.data = b.data and a.last = b.last;
  end function;
  function to_str(v : std_logic_vector) return string is
  begin
    return "x""" & to_hstring(v) & """";
  end function;
  function match_slv(a, b : std_logic_vector) return boolean is
  begin
    return (a ?= b) = '1';
  end function;
  function to_str(i : integer) return string is
  begin
    return integer'image(i);
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use work.vl_types_pkg.all;
package vl_sb_slv_pkg is new work.vl_sb_generic_pkg
  generic map (item_t => std_logic_vector(15 downto 0), to_str => to_str, match => match_slv);

use work.vl_types_pkg.all;
package vl_sb_packet_pkg is new work.vl_sb_generic_pkg
  generic map (item_t => packet_t, to_str => to_str, match => match);

use work.vl_types_pkg.all;
package vl_sb_int_pkg is new work.vl_sb_generic_pkg
  generic map (item_t => integer, to_str => to_str, match => "=");

library ieee;
use ieee.std_logic_1164.all;

package vl_trans_pkg is
  type op_t is (NONE, WRITE, READ, PUSH, PULL);
  type trans_base_t is record
    req : std_logic;
    ack : std_logic;
    op : op_t;
    addr : std_logic_vector(7 downto 0);
    wdata : std_logic_vector(15 downto 0);
    rdata : std_logic_vector(15 downto 0);
    count : integer;
  end record;
  type trans_vec_t is array (natural range <>) of trans_base_t;
  function resolve_trans(v : trans_vec_t) return trans_base_t;
  subtype trans_t is resolve_trans trans_base_t;
  constant TRANS_IDLE : trans_base_t := (req => 'Z', ack => 'Z', op => NONE,
    addr => (others => 'Z'), wdata => (others => 'Z'), rdata => (others => 'Z'), count => integer'low);

  procedure toggle(signal s : inout std_logic);
end package;

package body vl_trans_pkg is
  function resolve_trans(v : trans_vec_t) return trans_base_t is
    variable r : trans_base_t := TRANS_IDLE;
  begin
    for i in v'range loop
      r.req := resolved((r.req, v(i).req));
      r.ack := resolved((r.ack, v(i).ack));
      if v(i).op /= NONE then
        r.op := v(i).op;
      end if;
      for b in r.addr'range loop
        r.addr(b) := resolved((r.addr(b), v(i).addr(b)));
      end loop;
      for b in r.wdata'range loop
        r.wdata(b) := resolved((r.wdata(b), v(i).wdata(b)));
        r.rdata(b) := resolved((r.rdata(b), v(i).rdata(b)));
      end loop;
      if v(i).count /= integer'low then
        r.count := v(i).count;
      end if;
    end loop;
    return r;
  end function;

  procedure toggle(signal s : inout std_logic) is
  begin
    if s = '1' then
      s <= '0';
    else
      s <= '1';
    end if;
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.vl_log_pkg.all;
use work.vl_trans_pkg.all;

package vl_stream_bfm_pkg is
  procedure stream_send(
    signal clk : in std_logic;
    signal tvalid : out std_logic;
    signal tready : in std_logic;
    signal tdata : out std_logic_vector;
    signal tlast : out std_logic;
    data : std_logic_vector;
    last : boolean;
    timeout : time := 1 us);

  procedure stream_recv(
    signal clk : in std_logic;
    signal tvalid : in std_logic;
    signal tready : out std_logic;
    signal tdata : in std_logic_vector;
    signal tlast : in std_logic;
    data : out std_logic_vector;
    last : out boolean;
    timeout : time := 1 us);

  procedure wait_clocks(signal clk : in std_logic; n : natural);

  procedure request(signal rec : inout trans_t; op : op_t; addr : std_logic_vector; wdata : std_logic_vector := x"0000");
  procedure wait_request(signal rec : inout trans_t);
  procedure acknowledge(signal rec : inout trans_t);
end package;

package body vl_stream_bfm_pkg is
  procedure wait_clocks(signal clk : in std_logic; n : natural) is
  begin
    for i in 1 to n loop
      wait until rising_edge(clk);
    end loop;
  end procedure;

  procedure stream_send(
    signal clk : in std_logic;
    signal tvalid : out std_logic;
    signal tready : in std_logic;
    signal tdata : out std_logic_vector;
    signal tlast : out std_logic;
    data : std_logic_vector;
    last : boolean;
    timeout : time := 1 us) is
    variable t0 : time;
  begin
    tvalid <= '1';
    tdata <= data;
    tlast <= '1' when last else '0';
    t0 := now;
    loop
      wait until rising_edge(clk) for timeout;
      if now - t0 >= timeout then
        alert_log.alert(ERROR, "stream_send timed out at " & tdata'path_name);
        exit;
      end if;
      exit when tready = '1';
    end loop;
    tvalid <= '0';
    tdata <= (tdata'range => 'X');
    tlast <= '0';
  end procedure;

  procedure stream_recv(
    signal clk : in std_logic;
    signal tvalid : in std_logic;
    signal tready : out std_logic;
    signal tdata : in std_logic_vector;
    signal tlast : in std_logic;
    data : out std_logic_vector;
    last : out boolean;
    timeout : time := 1 us) is
  begin
    tready <= '1';
    loop
      wait until rising_edge(clk);
      exit when tvalid = '1';
    end loop;
    data := tdata;
    last := tlast = '1';
    tready <= '0';
  end procedure;

  procedure request(signal rec : inout trans_t; op : op_t; addr : std_logic_vector; wdata : std_logic_vector := x"0000") is
    variable ack0 : std_logic;
  begin
    rec.op <= op;
    rec.addr <= addr;
    rec.wdata <= wdata;
    ack0 := rec.ack;
    toggle(rec.req);
    wait on rec.ack until rec.ack /= ack0 for 2 us;
    if rec.ack = ack0 then
      alert_log.alert(ERROR, "request " & op_t'image(op) & " not acknowledged");
    end if;
  end procedure;

  procedure wait_request(signal rec : inout trans_t) is
  begin
    wait on rec.req;
  end procedure;

  procedure acknowledge(signal rec : inout trans_t) is
  begin
    toggle(rec.ack);
    wait for 0 ns;
  end procedure;
end package body;
