-- Stimulus file reader and result dumper: every textio read/write form with
-- named and positional associations, string reads, and log file appends.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

package vec_io_pkg is
  type command_t is (CMD_WRITE, CMD_READ, CMD_WAIT, CMD_END, CMD_COMMENT);
  type vector_t is record
    cmd     : command_t;
    address : std_logic_vector(15 downto 0);
    data    : std_logic_vector(31 downto 0);
    mask    : bit_vector(3 downto 0);
    delay   : time;
    weight  : real;
  end record vector_t;

  procedure skip_spaces (variable l : inout line);
  procedure read_word (variable l : inout line; variable word : out string; variable len : out natural);
  procedure parse_vector (variable l : inout line; variable v : out vector_t; variable ok : out boolean);
  procedure dump_vector (variable l : inout line; constant v : in vector_t);
  impure function open_log (name : string) return boolean;
  procedure log_line (msg : string);
end package vec_io_pkg;

package body vec_io_pkg is
  file log_f : text;
  type flag_t is protected
    procedure set (v : boolean);
    impure function get return boolean;
  end protected flag_t;
  type flag_t is protected body
    variable f : boolean := false;
    procedure set (v : boolean) is begin f := v; end procedure set;
    impure function get return boolean is begin return f; end function get;
  end protected body flag_t;
  shared variable log_open : flag_t;

  procedure skip_spaces (variable l : inout line) is
    variable c : character;
  begin
    while l /= null and l'length > 0 loop
      exit when l(l'low) /= ' ' and l(l'low) /= HT;
      read(l, c);
    end loop;
  end procedure skip_spaces;

  procedure read_word (variable l : inout line; variable word : out string; variable len : out natural) is
    variable c : character;
    variable n : natural := 0;
  begin
    skip_spaces(l);
    word := (word'range => ' ');
    while l'length > 0 and n < word'length loop
      exit when l(l'low) = ' ';
      read(l, c);
      word(word'low + n) := c;
      n := n + 1;
    end loop;
    len := n;
  end procedure read_word;

  procedure parse_vector (variable l : inout line; variable v : out vector_t; variable ok : out boolean) is
    variable word  : string(1 to 16);
    variable len   : natural;
    variable good  : boolean;
    variable delay : integer;
  begin
    ok := false;
    read_word(l, word, len);
    if len = 0 or word(1) = '#' then
      v.cmd := CMD_COMMENT;
      ok := true;
      return;
    end if;
    v.cmd := command_t'value("CMD_" & word(1 to len));
    case v.cmd is
      when CMD_WRITE | CMD_READ =>
        hread(l, v.address, good);
        if not good then return; end if;
        hread(L => l, VALUE => v.data, GOOD => good);
        if not good then return; end if;
        read(l, v.mask, good);
        if not good then
          v.mask := (others => '1');
        end if;
      when CMD_WAIT =>
        read(l, delay, good);
        v.delay := delay * 1 ns;
        read(l, v.weight, good);
      when others =>
        null;
    end case;
    ok := true;
  end procedure parse_vector;

  procedure dump_vector (variable l : inout line; constant v : in vector_t) is
  begin
    write(l, command_t'image(v.cmd), left, 12);
    write(l, string'(" addr="));
    hwrite(l, v.address);
    write(l, string'(" data="));
    hwrite(L => l, VALUE => v.data, JUSTIFIED => right, FIELD => 10);
    write(l, string'(" oct="));
    owrite(l, v.data(11 downto 0));
    write(l, string'(" mask="));
    write(l, v.mask);
    write(l, string'(" bin="));
    bwrite(l, v.data(7 downto 0));
    write(l, ' ');
    write(l, v.delay, right, 12, ps);
    write(l, string'(" w="));
    write(l, v.weight, right, 10, 3);
    write(l, string'(" f="));
    write(l, v.weight, "%8.4f");
    write(l, string'(" s="));
    swrite(l, "ok");
    write(l, to_integer(unsigned(v.address)), field => 8);
    write(l, now, justified => left, field => 14, unit => ns);
    write(l, true);
    write(l, character'('!'));
  end procedure dump_vector;

  impure function open_log (name : string) return boolean is
    variable status : file_open_status;
  begin
    file_open(status, log_f, name, append_mode);
    log_open.set(status = open_ok);
    return log_open.get;
  end function open_log;

  procedure log_line (msg : string) is
    variable l : line;
  begin
    write(l, msg);
    if log_open.get then
      tee(log_f, l);
    else
      writeline(output, l);
    end if;
  end procedure log_line;
end package body vec_io_pkg;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;
use work.vec_io_pkg.all;

entity tb_textio_formats is
  generic (STIM : string := "stim.txt"; LOG : string := "run.log");
end entity tb_textio_formats;

architecture sim of tb_textio_formats is
  file stim_f : text open read_mode is STIM;
  signal address : std_logic_vector(15 downto 0);
  signal data    : std_logic_vector(31 downto 0);
begin
  process
    variable l, out_l : line;
    variable v        : vector_t;
    variable ok       : boolean;
    variable line_no  : natural := 0;
    variable s        : string(1 to 4);
    variable sl       : std_logic;
    variable u        : unsigned(7 downto 0);
    variable sg       : signed(7 downto 0);
  begin
    if not open_log(LOG) then
      report "logging to output" severity note;
    end if;
    while not endfile(stim_f) loop
      readline(stim_f, l);
      line_no := line_no + 1;
      parse_vector(l, v, ok);
      if not ok then
        log_line(STIM & ":" & integer'image(line_no) & ": bad vector");
        next;
      end if;
      next when v.cmd = CMD_COMMENT;
      exit when v.cmd = CMD_END;
      dump_vector(out_l, v);
      writeline(output, out_l);
      case v.cmd is
        when CMD_WRITE =>
          address <= v.address;
          data    <= v.data;
          wait for 10 ns;
        when CMD_WAIT =>
          wait for v.delay;
        when others =>
          wait for 1 ns;
      end case;
    end loop;
    l := new string'("abcd 1 FF -12 7");
    read(l, s);
    read(l, sl);
    hread(l, u);
    read(l, sg);
    oread(l, u);
    sread(l, s, line_no);
    log_line("s=" & s & " sl=" & to_string(sl) & " u=" & to_hstring(u) & " sg=" & to_string(sg));
    deallocate(l);
    flush(output);
    std.env.finish(0);
    wait;
  end process;
end architecture sim;
