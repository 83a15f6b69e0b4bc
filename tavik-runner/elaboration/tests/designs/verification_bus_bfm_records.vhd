-- A bus functional model in a package: procedures driving an inout record of resolved elements shared
-- with the slave, handshakes with timeouts, a protocol checker with 'STABLE and 'DELAYED, the slave's
-- state read through an external name and the ready line forced from the bench.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package bus_bfm_pkg is
  type state_t is (IDLE, BUSY, ACK);
  type bus_if_t is record
    valid : std_logic;
    ready : std_logic;
    addr : std_logic_vector(7 downto 0);
    wdata : std_logic_vector(15 downto 0);
    rdata : std_logic_vector(15 downto 0);
    we : std_logic;
  end record;

  constant BUS_IDLE_M : bus_if_t := (valid => '0', ready => 'Z', addr => (others => '0'),
                                     wdata => (others => '0'), rdata => (others => 'Z'), we => '0');
  constant BUS_IDLE_S : bus_if_t := (valid => 'Z', ready => '0', addr => (others => 'Z'),
                                     wdata => (others => 'Z'), rdata => (others => '0'), we => 'Z');

  procedure bus_write(signal clk : in std_logic; signal b : inout bus_if_t;
                      addr : natural; data : std_logic_vector(15 downto 0);
                      timeout : time := 100 ns; variable ok : out boolean);
  procedure bus_read(signal clk : in std_logic; signal b : inout bus_if_t;
                     addr : natural; variable data : out std_logic_vector(15 downto 0);
                     timeout : time := 100 ns; variable ok : out boolean);
end package;

package body bus_bfm_pkg is
  procedure bus_write(signal clk : in std_logic; signal b : inout bus_if_t;
                      addr : natural; data : std_logic_vector(15 downto 0);
                      timeout : time := 100 ns; variable ok : out boolean) is
  begin
    wait until rising_edge(clk);
    b.valid <= '1';
    b.we <= '1';
    b.addr <= std_logic_vector(to_unsigned(addr, 8));
    b.wdata <= data;
    wait until rising_edge(clk) and b.ready = '1' for timeout;
    ok := b.ready = '1';
    b.valid <= '0';
    b.we <= '0';
  end procedure;

  procedure bus_read(signal clk : in std_logic; signal b : inout bus_if_t;
                     addr : natural; variable data : out std_logic_vector(15 downto 0);
                     timeout : time := 100 ns; variable ok : out boolean) is
  begin
    wait until rising_edge(clk);
    b.valid <= '1';
    b.we <= '0';
    b.addr <= std_logic_vector(to_unsigned(addr, 8));
    wait until rising_edge(clk) and b.ready = '1' for timeout;
    ok := b.ready = '1';
    data := b.rdata;
    b.valid <= '0';
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.bus_bfm_pkg.all;

entity regfile is
  generic (DEPTH : positive := 16; WAIT_STATES : natural := 1);
  port (clk : in std_logic; b : inout bus_if_t);
end entity;

architecture rtl of regfile is
  type mem_t is array (0 to DEPTH - 1) of std_logic_vector(15 downto 0);
  signal state : state_t := IDLE;
  signal mem : mem_t := (others => (others => '0'));
  signal waits : natural := 0;
begin
  process (clk)
    variable a : natural;
  begin
    if rising_edge(clk) then
      b <= BUS_IDLE_S;
      case state is
        when IDLE =>
          if b.valid = '1' then
            state <= BUSY;
            waits <= 0;
          end if;
        when BUSY =>
          if waits = WAIT_STATES then
            a := to_integer(unsigned(b.addr));
            if a < DEPTH then
              state <= ACK;
              b.ready <= '1';
              if b.we = '1' then
                mem(a) <= b.wdata;
              else
                b.rdata <= mem(a);
              end if;
            else
              state <= IDLE;
            end if;
          else
            waits <= waits + 1;
          end if;
        when ACK =>
          state <= IDLE;
      end case;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.bus_bfm_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal b : bus_if_t;
  signal stop_clk : boolean := false;
  signal errors : natural := 0;
begin
  clk <= not clk after 5 ns when not stop_clk else '0';

  dut : entity work.regfile generic map (DEPTH => 8, WAIT_STATES => 2) port map (clk => clk, b => b);

  -- protocol checker: address stable while valid and not ready
  checker : process (clk)
  begin
    if rising_edge(clk) then
      if b.valid = '1' and b.ready /= '1' then
        assert b.addr'stable(10 ns) or b.addr'delayed(1 ns) = b.addr
          report "addr changed during transfer" severity error;
      end if;
    end if;
  end process;

  watch : process (b.ready)
    alias dut_state is <<signal .tb.dut.state : state_t>>;
  begin
    if b.ready = '1' then
      report "ready rises, valid last changed " & time'image(b.valid'last_event) & " ago, state "
        & state_t'image(dut_state);
    end if;
  end process;

  stim : process
    variable ok : boolean;
    variable d : std_logic_vector(15 downto 0);
    variable errs : natural := 0;
    alias dut_state is <<signal .tb.dut.state : state_t>>;
  begin
    b <= BUS_IDLE_M;
    wait for 12 ns;
    for i in 0 to 3 loop
      bus_write(clk, b, i, std_logic_vector(to_unsigned(16#1000# + i * 16#111#, 16)), ok => ok);
      assert ok report "write " & integer'image(i) & " timed out" severity error;
    end loop;
    for i in 3 downto 0 loop
      bus_read(clk, b, i, d, ok => ok);
      if not ok then
        report "read timed out" severity error;
        errs := errs + 1;
      elsif d /= std_logic_vector(to_unsigned(16#1000# + i * 16#111#, 16)) then
        report "read " & integer'image(i) & " got " & to_hstring(d) severity error;
        errs := errs + 1;
      else
        report "read " & integer'image(i) & " = x""" & to_hstring(d) & """ at " & to_string(now, ns);
      end if;
    end loop;
    -- out of range address: the slave never answers
    bus_read(clk, b, 12, d, timeout => 50 ns, ok => ok);
    report "read of 12 ok=" & boolean'image(ok) & " at " & to_string(now);
    -- state seen through the external name
    report "dut state " & state_t'image(dut_state) & " after timeout";
    -- hold ready low from the bench: the read times out
    b.ready <= force '0';
    bus_read(clk, b, 1, d, timeout => 40 ns, ok => ok);
    report "forced read ok=" & boolean'image(ok) & " state " & to_string(dut_state);
    b.ready <= release;
    bus_read(clk, b, 2, d, ok => ok);
    report "released read ok=" & boolean'image(ok) & " data " & to_hstring(d);
    errors <= errs;
    stop_clk <= true;
    wait for 20 ns;
    report "done errors=" & integer'image(errs) & " at " & time'image(now);
    std.env.finish;
    wait;
  end process;
end architecture;
