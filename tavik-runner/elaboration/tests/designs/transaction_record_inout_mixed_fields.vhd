-- A transaction record passed as an inout signal parameter: the bus functional model's process drives
-- every field of the record (the operation and counter fields are unresolved), and a responder process
-- drives only the resolved acknowledge and read-data fields; handshakes wait on the acknowledge with a
-- timeout and report what they saw.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package bus_pkg is
  type op_t is (nop, wr, rd);
  type bus_rec_t is record
    op : op_t;
    seq : natural;
    addr : std_logic_vector(7 downto 0);
    wdata : std_logic_vector(7 downto 0);
    rdata : std_logic_vector(7 downto 0);
    req : std_logic;
    ack : std_logic;
  end record;
  constant bus_idle : bus_rec_t := (op => nop, seq => 0, addr => (others => '0'), wdata => (others => '0'),
                                    rdata => (others => 'Z'), req => '0', ack => 'Z');

  procedure bus_write(signal clk : in std_logic; signal b : inout bus_rec_t;
                      addr, data : std_logic_vector(7 downto 0); variable ok : out boolean);
  procedure bus_read(signal clk : in std_logic; signal b : inout bus_rec_t;
                     addr : std_logic_vector(7 downto 0); variable data : out std_logic_vector(7 downto 0);
                     variable ok : out boolean);
end package;

package body bus_pkg is
  procedure handshake(signal clk : in std_logic; signal b : inout bus_rec_t; variable ok : out boolean) is
  begin
    b.req <= '1';
    wait until rising_edge(clk) and b.ack = '1' for 1 us;
    ok := b.ack = '1';
    if b.ack /= '1' then
      report "timeout on " & op_t'image(b.op) & " #" & integer'image(b.seq) & " at x" & to_hstring(b.addr)
        severity error;
    end if;
    b.req <= '0';
    b.op <= nop;
    wait until rising_edge(clk);
  end procedure;

  procedure bus_write(signal clk : in std_logic; signal b : inout bus_rec_t;
                      addr, data : std_logic_vector(7 downto 0); variable ok : out boolean) is
  begin
    b.op <= wr;
    b.seq <= b.seq + 1;
    b.addr <= addr;
    b.wdata <= data;
    handshake(clk, b, ok);
  end procedure;

  procedure bus_read(signal clk : in std_logic; signal b : inout bus_rec_t;
                     addr : std_logic_vector(7 downto 0); variable data : out std_logic_vector(7 downto 0);
                     variable ok : out boolean) is
    variable good : boolean;
  begin
    b.op <= rd;
    b.seq <= b.seq + 1;
    b.addr <= addr;
    b.req <= '1';
    wait until rising_edge(clk) and b.ack = '1' for 1 us;
    good := b.ack = '1';
    data := b.rdata;
    b.req <= '0';
    b.op <= nop;
    wait until rising_edge(clk);
    if not good then
      report "read timeout at x" & to_hstring(addr) severity error;
    end if;
    ok := good;
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.bus_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal b : bus_rec_t := bus_idle;
  signal stop_clock : boolean := false;
begin
  clk <= not clk after 5 ns when not stop_clock;

  -- a small memory that answers below x"F0" only
  responder : process
    type mem_t is array (0 to 15) of std_logic_vector(7 downto 0);
    variable mem : mem_t := (others => x"00");
  begin
    b.ack <= '0';
    b.rdata <= (others => 'Z');
    loop
      wait until rising_edge(clk);
      b.ack <= '0';
      b.rdata <= (others => 'Z');
      if b.req = '1' and b.ack = '0' and unsigned(b.addr) < 16#F0# then
        case b.op is
          when wr =>
            mem(to_integer(unsigned(b.addr(3 downto 0)))) := b.wdata;
            b.ack <= '1';
          when rd =>
            b.rdata <= mem(to_integer(unsigned(b.addr(3 downto 0))));
            b.ack <= '1';
          when nop =>
            null;
        end case;
      end if;
    end loop;
  end process;

  master : process
    variable ok : boolean;
    variable d : std_logic_vector(7 downto 0);
    variable errors : natural := 0;
  begin
    wait until rising_edge(clk);
    for i in 0 to 3 loop
      bus_write(clk, b, std_logic_vector(to_unsigned(i * 3, 8)), std_logic_vector(to_unsigned(16#A0# + i, 8)), ok);
      report "write " & integer'image(i) & " ok=" & boolean'image(ok) & " at " & time'image(now);
    end loop;
    for i in 3 downto 0 loop
      bus_read(clk, b, std_logic_vector(to_unsigned(i * 3, 8)), d, ok);
      report "read x" & to_hstring(std_logic_vector(to_unsigned(i * 3, 8))) & " = x" & to_hstring(d)
        & " seq " & integer'image(b.seq);
      if d /= std_logic_vector(to_unsigned(16#A0# + i, 8)) then
        errors := errors + 1;
      end if;
    end loop;
    bus_write(clk, b, x"F4", x"55", ok);
    report "write to xF4 ok=" & boolean'image(ok) & " at " & time'image(now);
    bus_read(clk, b, x"F8", d, ok);
    report "read of xF8 gave " & to_string(d) & " at " & time'image(now);
    report "errors " & integer'image(errors) & ", last op " & op_t'image(b.op) & ", ack " & std_logic'image(b.ack);
    stop_clock <= true;
    wait;
  end process;
end architecture;
