-- Packet router test bench: generic-typed delay line, protected per-port queues, binary trace file
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package pkt_pkg is
  type pkt_t is record
    dst  : natural range 0 to 3;
    len  : positive;
    body_bytes : std_logic_vector(31 downto 0);
  end record;
  constant NO_PKT : pkt_t := (dst => 0, len => 1, body_bytes => (others => '0'));
  function image(p : pkt_t) return string;
  type pkt_queue_t is protected
    procedure push(p : pkt_t);
    impure function pop return pkt_t;
    impure function is_empty return boolean;
    impure function depth return natural;
  end protected;
  type queue_array_stats is array (0 to 3) of natural;
end package;

package body pkt_pkg is
  function image(p : pkt_t) return string is
  begin
    return "{dst=" & integer'image(p.dst) & ",len=" & integer'image(p.len) & ",body=" & to_hstring(p.body_bytes) & "}";
  end function;
  type pkt_queue_t is protected body
    type cell_t;
    type cell_p is access cell_t;
    type cell_t is record
      p : pkt_t;
      nxt : cell_p;
    end record;
    variable first, last : cell_p;
    variable n : natural := 0;
    procedure push(p : pkt_t) is
      variable c : cell_p := new cell_t;
    begin
      c.p := p;
      if last = null then first := c; else last.nxt := c; end if;
      last := c;
      n := n + 1;
    end procedure;
    impure function pop return pkt_t is
      variable c : cell_p := first;
      variable p : pkt_t;
    begin
      assert c /= null report "pop of empty queue" severity failure;
      p := c.p;
      first := c.nxt;
      if first = null then last := null; end if;
      deallocate(c);
      n := n - 1;
      return p;
    end function;
    impure function is_empty return boolean is begin return first = null; end function;
    impure function depth return natural is begin return n; end function;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
entity delay_line is
  generic (type t; INIT_V : t; STAGES : positive);
  port (clk : in std_logic; d : in t; q : out t);
end entity;
architecture rtl of delay_line is
  type stages_t is array (1 to STAGES) of t;
  signal r : stages_t := (others => INIT_V);
begin
  process (clk)
  begin
    if rising_edge(clk) then
      r <= d & r(1 to STAGES - 1);
    end if;
  end process;
  q <= r(STAGES);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.env.all;
use work.pkt_pkg.all;
entity tb is end;
architecture bench of tb is
  shared variable q0, q1, q2, q3 : pkt_queue_t;
  signal clk : std_logic := '0';
  signal in_pkt, out_pkt : pkt_t := NO_PKT;
  signal in_valid, out_valid : boolean := false;
  signal stopped : boolean := false;
  type trace_file_t is file of pkt_t;
  procedure push_to(dst : natural; p : pkt_t) is
  begin
    case dst is
      when 0 => q0.push(p);
      when 1 => q1.push(p);
      when 2 => q2.push(p);
      when others => q3.push(p);
    end case;
  end procedure;
  impure function pop_from(dst : natural) return pkt_t is
  begin
    case dst is
      when 0 => return q0.pop;
      when 1 => return q1.pop;
      when 2 => return q2.pop;
      when others => return q3.pop;
    end case;
  end function;
begin
  clk <= not clk after 4 ns when not stopped;
  dl_pkt : entity work.delay_line generic map (t => pkt_t, INIT_V => NO_PKT, STAGES => 3)
    port map (clk => clk, d => in_pkt, q => out_pkt);
  dl_valid : entity work.delay_line generic map (t => boolean, INIT_V => false, STAGES => 3)
    port map (clk => clk, d => in_valid, q => out_valid);

  source : process
    file trace : trace_file_t open write_mode is "trace.bin";
    variable p : pkt_t;
    variable lfsr : std_logic_vector(31 downto 0) := x"ACE1ACE1";
  begin
    for i in 0 to 11 loop
      wait until falling_edge(clk);
      lfsr := lfsr(30 downto 0) & (lfsr(31) xor lfsr(21) xor lfsr(1) xor lfsr(0));
      p := (dst => to_integer(unsigned(lfsr(1 downto 0))), len => 1 + i mod 4, body_bytes => lfsr);
      in_pkt <= p;
      in_valid <= true;
      push_to(p.dst, p);
      write(trace, p);
    end loop;
    wait until falling_edge(clk);
    in_valid <= false;
    file_close(trace);
    wait;
  end process;

  sink : process
    variable got, exp : pkt_t;
    variable per_port : queue_array_stats := (others => 0);
    variable received : natural := 0;
    variable errors : natural := 0;
    file trace : trace_file_t;
    variable from_file : natural := 0;
  begin
    while received < 12 loop
      wait until rising_edge(clk);
      if out_valid then
        got := out_pkt;
        exp := pop_from(got.dst);
        if got /= exp then
          errors := errors + 1;
          report "mismatch " & image(got) & " vs " & image(exp) severity error;
        end if;
        per_port(got.dst) := per_port(got.dst) + 1;
        received := received + 1;
      end if;
    end loop;
    report "per port: " & integer'image(per_port(0)) & " " & integer'image(per_port(1)) & " " & integer'image(per_port(2)) & " " & integer'image(per_port(3));
    report "left in queues: " & integer'image(q0.depth + q1.depth + q2.depth + q3.depth) & " empty0=" & boolean'image(q0.is_empty);
    wait until falling_edge(clk);
    wait until falling_edge(clk);
    file_open(trace, "trace.bin", read_mode);
    while not endfile(trace) loop
      read(trace, got);
      from_file := from_file + got.len;
      if from_file < 6 then
        report "trace " & image(got);
      end if;
    end loop;
    file_close(trace);
    report "trace total len " & integer'image(from_file) & " errors " & integer'image(errors);
    stopped <= true;
    finish(errors);
    wait;
  end process;
end architecture;
