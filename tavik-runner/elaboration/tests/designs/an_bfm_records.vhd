-- Bus procedures with an inout record signal parameter whose elements are resolved, one an enumeration
-- under a resolution function of its own, driven by a test bench and a memory model in turn.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package bfm_pkg is
  type op_t is (nop, write_op, read_op);
  type op_vector is array (natural range <>) of op_t;
  function resolve_op(ops : op_vector) return op_t;
  subtype resolved_op is resolve_op op_t;
  type trans_rec_t is record
    op : resolved_op;
    addr : std_logic_vector(7 downto 0);
    data : std_logic_vector(15 downto 0);
    req : std_logic;
    ack : std_logic;
  end record;
  constant TRANS_INIT : trans_rec_t := (nop, (others => 'Z'), (others => 'Z'), 'Z', 'Z');
  procedure bus_write(signal rec : inout trans_rec_t; addr : natural; data : natural);
  procedure bus_read(signal rec : inout trans_rec_t; addr : natural; variable data : out natural);
  procedure wait_clocks(signal clk : in std_logic; n : positive);
end package;

package body bfm_pkg is
  function resolve_op(ops : op_vector) return op_t is
    variable r : op_t := nop;
  begin
    for i in ops'range loop
      if ops(i) > r then
        r := ops(i);
      end if;
    end loop;
    return r;
  end function;

  procedure bus_write(signal rec : inout trans_rec_t; addr : natural; data : natural) is
  begin
    rec.op <= write_op;
    rec.addr <= std_logic_vector(to_unsigned(addr, 8));
    rec.data <= std_logic_vector(to_unsigned(data, 16));
    rec.req <= '1';
    wait until rec.ack = '1';
    rec.req <= '0';
    rec.data <= (others => 'Z');
    wait until rec.ack = '0';
  end procedure;

  procedure bus_read(signal rec : inout trans_rec_t; addr : natural; variable data : out natural) is
  begin
    rec.op <= read_op;
    rec.addr <= std_logic_vector(to_unsigned(addr, 8));
    rec.req <= '1';
    wait until rec.ack = '1';
    data := to_integer(unsigned(rec.data));
    rec.req <= '0';
    wait until rec.ack = '0';
  end procedure;

  procedure wait_clocks(signal clk : in std_logic; n : positive) is
  begin
    for i in 1 to n loop
      wait until rising_edge(clk);
    end loop;
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.bfm_pkg.all;
entity memory_model is
  port (clk : in std_logic; rec : inout trans_rec_t := TRANS_INIT);
end entity;
architecture model of memory_model is
  type mem_t is array (0 to 255) of natural;
begin
  process
    variable mem : mem_t := (others => 0);
    variable a : natural;
  begin
    rec <= TRANS_INIT;
    loop
      wait until rising_edge(clk) and rec.req = '1';
      a := to_integer(unsigned(rec.addr));
      case rec.op is
        when write_op =>
          mem(a) := to_integer(unsigned(rec.data));
          report "mem write " & integer'image(a) & " <= " & integer'image(mem(a));
        when read_op =>
          rec.data <= std_logic_vector(to_unsigned(mem(a), 16));
        when nop =>
          null;
      end case;
      rec.ack <= '1';
      wait until rising_edge(clk) and rec.req = '0';
      rec.ack <= '0';
      rec.data <= (others => 'Z');
    end loop;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use work.bfm_pkg.all;
entity tb is end;
architecture sim of tb is
  signal clk : std_logic := '0';
  signal rec : trans_rec_t := TRANS_INIT;
  signal stop_clk : boolean := false;
begin
  clk <= not clk after 5 ns when not stop_clk;
  u_mem : entity work.memory_model port map (clk => clk, rec => rec);
  process
    variable d : natural;
  begin
    rec <= TRANS_INIT;
    wait_clocks(clk, 2);
    bus_write(rec, 3, 1234);
    bus_write(rec, 4, 77);
    bus_read(rec, 3, d);
    report "read " & integer'image(d) & " at " & to_string(now, ns);
    bus_read(rec, 4, d);
    report "read " & integer'image(d) & LF & "second line" severity note;
    stop_clk <= true;
    wait;
  end process;
end architecture;
