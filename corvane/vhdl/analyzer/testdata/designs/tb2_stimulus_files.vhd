-- File-driven stimulus: a command file parsed with textio (sread, hread, read with a good
-- flag, file_open with a status), commands kept in a linked list in a protected body, real
-- and boolean vectors, formatted reals, a results file written with hwrite/owrite, and
-- string helpers (trim, upper case, field splitting into an out parameter).
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

package sf2_cmd_pkg is
  type cmd_kind_t is (CMD_WRITE, CMD_READ, CMD_WAIT, CMD_EXPECT, CMD_COMMENT, CMD_BAD);
  type cmd_t is record
    kind  : cmd_kind_t;
    addr  : std_logic_vector(15 downto 0);
    data  : std_logic_vector(31 downto 0);
    delay : time;
    line_no : natural;
  end record;
  constant CMD_NONE : cmd_t := (CMD_BAD, (others => '0'), (others => '0'), 0 ns, 0);

  type cmd_list_t is protected
    procedure append (cmd : cmd_t);
    impure function length return natural;
    impure function is_empty return boolean;
    procedure pop (cmd : out cmd_t);
    procedure clear;
  end protected;

  function to_upper (s : string) return string;
  function trim (s : string) return string;
  function kind_of (word : string) return cmd_kind_t;
  procedure next_field (l : inout line; field : out string; len : out natural);
  procedure parse_line (l : inout line; line_no : natural; cmd : out cmd_t; ok : out boolean);
  procedure load_file (name : string; list : inout cmd_list_t; errors : out natural);
  function cmd_image (cmd : cmd_t) return string;
end package;

package body sf2_cmd_pkg is
  type cmd_list_t is protected body
    type node_t;
    type node_ptr_t is access node_t;
    type node_t is record
      cmd  : cmd_t;
      next_node : node_ptr_t;
    end record;
    variable head, tail : node_ptr_t;
    variable count : natural := 0;

    procedure append (cmd : cmd_t) is
      variable node : node_ptr_t := new node_t'(cmd, null);
    begin
      if tail = null then
        head := node;
      else
        tail.next_node := node;
      end if;
      tail := node;
      count := count + 1;
    end procedure;

    impure function length return natural is
    begin
      return count;
    end function;

    impure function is_empty return boolean is
    begin
      return head = null;
    end function;

    procedure pop (cmd : out cmd_t) is
      variable old : node_ptr_t := head;
    begin
      if old = null then
        cmd := CMD_NONE;
        return;
      end if;
      cmd := old.all.cmd;
      head := old.next_node;
      if head = null then
        tail := null;
      end if;
      deallocate(old);
      count := count - 1;
    end procedure;

    procedure clear is
      variable cmd : cmd_t;
    begin
      while not is_empty loop
        pop(cmd);
      end loop;
    end procedure;
  end protected body;

  function to_upper (s : string) return string is
    variable r : string(1 to s'length) := s;
  begin
    for i in r'range loop
      if r(i) >= 'a' and r(i) <= 'z' then
        r(i) := character'val(character'pos(r(i)) - 32);
      end if;
    end loop;
    return r;
  end function;

  function trim (s : string) return string is
    variable first : integer := s'left;
    variable last  : integer := s'right;
  begin
    while first <= s'right and (s(first) = ' ' or s(first) = HT) loop
      first := first + 1;
    end loop;
    while last >= first and (s(last) = ' ' or s(last) = HT or s(last) = NUL) loop
      last := last - 1;
    end loop;
    return s(first to last);
  end function;

  function kind_of (word : string) return cmd_kind_t is
    constant w : string := to_upper(trim(word));
  begin
    if w = "WR" or w = "WRITE" then
      return CMD_WRITE;
    elsif w = "RD" or w = "READ" then
      return CMD_READ;
    elsif w = "WAIT" then
      return CMD_WAIT;
    elsif w = "EXP" then
      return CMD_EXPECT;
    elsif w'length > 0 and w(w'left) = '#' then
      return CMD_COMMENT;
    end if;
    return CMD_BAD;
  end function;

  procedure next_field (l : inout line; field : out string; len : out natural) is
    variable buf : string(1 to field'length);
    variable n : natural;
  begin
    sread(l, buf, n);
    field := buf;
    len := n;
  end procedure;

  procedure parse_line (l : inout line; line_no : natural; cmd : out cmd_t; ok : out boolean) is
    variable word : string(1 to 8);
    variable n : natural;
    variable good : boolean;
    variable t : time;
    variable result : cmd_t := CMD_NONE;
  begin
    result.line_no := line_no;
    ok := false;
    next_field(l, word, n);
    if n = 0 then
      result.kind := CMD_COMMENT;
      cmd := result;
      ok := true;
      return;
    end if;
    result.kind := kind_of(word(1 to n));
    case result.kind is
      when CMD_WRITE | CMD_EXPECT =>
        hread(l, result.addr, good);
        if good then
          hread(l, result.data, good);
        end if;
      when CMD_READ =>
        hread(l, result.addr, good);
      when CMD_WAIT =>
        read(l, t, good);
        result.delay := t;
      when CMD_COMMENT =>
        good := true;
      when CMD_BAD =>
        good := false;
    end case;
    cmd := result;
    ok := good;
  end procedure;

  procedure load_file (name : string; list : inout cmd_list_t; errors : out natural) is
    file f : text;
    variable status : file_open_status;
    variable l : line;
    variable cmd : cmd_t;
    variable ok : boolean;
    variable line_no : natural := 0;
    variable bad : natural := 0;
  begin
    file_open(status, f, name, read_mode);
    case status is
      when open_ok =>
        null;
      when status_error | name_error | mode_error =>
        report "cannot open " & name & ": " & file_open_status'image(status) severity warning;
        errors := 1;
        return;
    end case;
    while not endfile(f) loop
      readline(f, l);
      line_no := line_no + 1;
      parse_line(l, line_no, cmd, ok);
      if not ok then
        bad := bad + 1;
        report name & ":" & integer'image(line_no) & ": cannot parse" severity error;
      elsif cmd.kind /= CMD_COMMENT then
        list.append(cmd);
      end if;
      deallocate(l);
    end loop;
    file_close(f);
    errors := bad;
  end procedure;

  function cmd_image (cmd : cmd_t) return string is
  begin
    case cmd.kind is
      when CMD_WRITE => return "WR " & to_hstring(cmd.addr) & " " & to_hstring(cmd.data);
      when CMD_READ => return "RD " & to_hstring(cmd.addr);
      when CMD_WAIT => return "WAIT " & to_string(cmd.delay, ns);
      when CMD_EXPECT => return "EXP " & to_hstring(cmd.addr) & " " & to_ostring(cmd.data);
      when others => return cmd_kind_t'image(cmd.kind);
    end case;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;
use ieee.std_logic_textio.all;
use std.textio.all;
use work.sf2_cmd_pkg.all;

entity tb2_stimulus_files is
  generic (STIM_FILE : string := "stimulus.txt"; RESULT_FILE : string := "results.txt");
end entity;

architecture tb of tb2_stimulus_files is
  shared variable commands : cmd_list_t;
  type mem_t is array (natural range <>) of std_logic_vector(31 downto 0);
  signal mem : mem_t(0 to 255) := (others => (others => 'U'));
  signal latencies : real_vector(0 to 7) := (others => 0.0);
  signal hits : boolean_vector(0 to 7) := (others => false);
  file results : text open write_mode is RESULT_FILE;
begin
  run : process is
    variable errors : natural;
    variable cmd : cmd_t;
    variable l : line;
    variable index : natural;
    variable started : time;
    variable lat : real;
    variable stats : real_vector(1 to 3) := (0.0, real'high, real'low);
    variable word : std_logic_vector(31 downto 0);
    variable field : string(1 to 6);
    variable n : natural;
  begin
    load_file(STIM_FILE, commands, errors);
    write(l, string'("loaded ") & to_string(commands.length) & " commands, " & to_string(errors) & " errors");
    writeline(results, l);
    while not commands.is_empty loop
      commands.pop(cmd);
      index := to_integer(unsigned(cmd.addr(7 downto 0)));
      started := now;
      case cmd.kind is
        when CMD_WRITE =>
          mem(index) <= cmd.data;
          wait for 10 ns;
        when CMD_READ | CMD_EXPECT =>
          wait for 5 ns;
          word := mem(index);
          if cmd.kind = CMD_EXPECT then
            assert word = cmd.data
              report "line " & integer'image(cmd.line_no) & ": read " & to_hstring(word) &
                     ", expected " & to_hstring(cmd.data)
              severity error;
          end if;
          hwrite(l, word, right, 10);
          write(l, ' ');
          owrite(l, word(29 downto 0));
          writeline(results, l);
        when CMD_WAIT =>
          wait for cmd.delay;
        when others =>
          null;
      end case;
      lat := real((now - started) / 1 ps) / 1000.0;
      latencies(index mod 8) <= lat;
      hits(index mod 8) <= true;
      stats(1) := stats(1) + lat;
      stats(2) := minimum(stats(2), lat);
      stats(3) := maximum(stats(3), lat);
      write(l, cmd_image(cmd), left, 40);
      write(l, lat, right, 10, 3);
      write(l, string'(" ns"));
      writeline(results, l);
    end loop;
    wait for 0 ns;
    write(l, "sum " & to_string(stats(1), "%.3f") & " min " & to_string(stats(2), 2) &
             " max " & to_string(stats(3)) & " sqrt " & to_string(sqrt(abs stats(1)), "%8.2f"));
    writeline(results, l);
    write(l, "hits " & boolean'image(hits(0) and hits(7)) & " lat0 " & real'image(latencies(0)));
    writeline(results, l);
    l := new string'("  sample  rest");
    next_field(l, field, n);
    assert trim(field(1 to n)) = "sample" report "field split: '" & field(1 to n) & "'" severity error;
    deallocate(l);
    commands.clear;
    file_close(results);
    std.env.finish(0);
    wait;
  end process;
end architecture;
