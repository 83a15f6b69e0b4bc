-- A simple memory-mapped bus: the signal bundle, master procedures and a command channel.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
library vlib;
use vlib.alertlog_pkg.all;
use vlib.strutil_pkg.all;

package bfm_pkg is
  type bus_t is record
    addr : std_logic_vector(7 downto 0);
    wdata : std_logic_vector(15 downto 0);
    rdata : std_logic_vector(15 downto 0);
    we : std_logic;
    req : std_logic;
    ack : std_logic;
  end record;
  constant BUS_IDLE : bus_t := (addr => (others => 'Z'), wdata => (others => 'Z'),
                                rdata => (others => 'Z'), we => 'Z', req => 'Z', ack => 'Z');

  type op_t is (NOP, WRITE_OP, READ_OP, CHECK_OP, QUIT);
  type cmd_t is record
    op : op_t;
    addr : natural;
    data : natural;
    seq : natural;
  end record;

  -- the sequencer drives cmd; the agent raises cmd_ack when a command is done
  signal cmd : cmd_t := (NOP, 0, 0, 0);
  signal cmd_ack : std_logic := 'Z';
  signal cmd_rdata : std_logic_vector(15 downto 0) := (others => 'Z');

  procedure bus_init(signal b : inout bus_t);
  procedure bus_write(signal clk : in std_logic; signal b : inout bus_t; addr : natural; data : natural;
                      id : id_t; timeout : time := 100 ns);
  procedure bus_read(signal clk : in std_logic; signal b : inout bus_t; addr : natural;
                     variable data : out std_logic_vector(15 downto 0); id : id_t; timeout : time := 100 ns);
  procedure send(signal c : out cmd_t; signal ack : in std_logic; op : op_t; addr, data : natural := 0;
                 id : id_t; timeout : time := 1 us);
  function to_string(c : cmd_t) return string;
end package;

package body bfm_pkg is
  procedure bus_init(signal b : inout bus_t) is
  begin
    b <= BUS_IDLE;
    b.req <= '0';
    b.we <= '0';
    b.addr <= (others => '0');
    b.wdata <= (others => '0');
  end procedure;

  procedure wait_ack(signal clk : in std_logic; signal b : inout bus_t; id : id_t; timeout : time;
                     what : string) is
  begin
    wait until rising_edge(clk) and b.ack = '1' for timeout;
    if b.ack /= '1' then
      alert(id, what & " timed out after " & to_string(timeout));
    end if;
  end procedure;

  procedure bus_write(signal clk : in std_logic; signal b : inout bus_t; addr : natural; data : natural;
                      id : id_t; timeout : time := 100 ns) is
  begin
    b.addr <= std_logic_vector(to_unsigned(addr, 8));
    b.wdata <= std_logic_vector(to_unsigned(data, 16));
    b.we <= '1';
    b.req <= '1';
    wait_ack(clk, b, id, timeout, "write 0x" & hex(addr, 2));
    log(id, "write 0x" & hex(addr, 2) & " <= 0x" & hex(data, 4), DEBUG);
    b.req <= '0';
    b.we <= '0';
    wait until rising_edge(clk);
  end procedure;

  procedure bus_read(signal clk : in std_logic; signal b : inout bus_t; addr : natural;
                     variable data : out std_logic_vector(15 downto 0); id : id_t; timeout : time := 100 ns) is
  begin
    b.addr <= std_logic_vector(to_unsigned(addr, 8));
    b.we <= '0';
    b.req <= '1';
    wait_ack(clk, b, id, timeout, "read 0x" & hex(addr, 2));
    data := b.rdata;
    b.req <= '0';
    wait until rising_edge(clk);
  end procedure;

  procedure send(signal c : out cmd_t; signal ack : in std_logic; op : op_t; addr, data : natural := 0;
                 id : id_t; timeout : time := 1 us) is
    variable seq : natural;
  begin
    seq := cmd.seq + 1;
    c <= (op, addr, data, seq);
    wait until ack = '1' for timeout;
    if ack /= '1' then
      alert(id, "command " & op_t'image(op) & " not acknowledged", FAILURE);
    end if;
    wait until ack = '0' for timeout;
  end procedure;

  function to_string(c : cmd_t) return string is
  begin
    return "(" & op_t'image(c.op) & ", 0x" & hex(c.addr, 2) & ", 0x" & hex(c.data, 4) & ", #"
           & integer'image(c.seq) & ")";
  end function;
end package body;
