-- Register-bus test bench: a record bus with resolved and unresolved
-- elements, BFM procedures with signal parameters, watchdog with timeouts.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package regbus_pkg is
  type regbus_t is record
    addr   : std_logic_vector;
    wdata  : std_logic_vector;
    rdata  : std_logic_vector;
    we     : std_logic;
    valid  : std_logic;
    ready  : std_logic;
  end record regbus_t;

  subtype regbus32_t is regbus_t(addr(7 downto 0), wdata(31 downto 0), rdata(31 downto 0));

  constant REGBUS_IDLE : regbus32_t := (
    addr  => (others => 'Z'),
    wdata => (others => 'Z'),
    rdata => (others => 'Z'),
    we    => 'Z',
    valid => 'Z',
    ready => 'Z');

  type bus_stats_t is record
    writes, reads : natural;
    last_addr     : std_ulogic_vector(7 downto 0);
    timeout_seen  : boolean;
  end record bus_stats_t;

  procedure bus_write (
    signal   clk     : in    std_logic;
    signal   bus_s   : inout regbus32_t;
    constant addr    : in    natural;
    constant data    : in    std_logic_vector(31 downto 0);
    constant timeout : in    time := 1 us);

  procedure bus_read (
    signal   clk     : in    std_logic;
    signal   bus_s   : inout regbus32_t;
    constant addr    : in    natural;
    variable data    : out   std_logic_vector(31 downto 0);
    constant timeout : in    time := 1 us);

  procedure bus_check (
    signal   clk      : in    std_logic;
    signal   bus_s    : inout regbus32_t;
    constant addr     : in    natural;
    constant expected : in    std_logic_vector(31 downto 0);
    constant mask     : in    std_logic_vector(31 downto 0) := (others => '1');
    constant msg      : in    string := "");

  procedure release_bus (signal bus_s : out regbus32_t);
end package regbus_pkg;

package body regbus_pkg is
  procedure release_bus (signal bus_s : out regbus32_t) is
  begin
    bus_s.addr  <= (bus_s.addr'range => 'Z');
    bus_s.wdata <= (others => 'Z');
    bus_s.rdata <= (others => 'Z');
    bus_s.we    <= 'Z';
    bus_s.valid <= 'Z';
    bus_s.ready <= 'Z';
  end procedure release_bus;

  procedure wait_ready (signal clk : in std_logic; signal bus_s : in regbus32_t; timeout : time) is
    constant start : time := now;
  begin
    loop
      wait until rising_edge(clk) for timeout;
      exit when bus_s.ready = '1';
      assert now - start < timeout
        report "bus timeout after " & time'image(now - start) severity failure;
    end loop;
  end procedure wait_ready;

  procedure bus_write (
    signal   clk     : in    std_logic;
    signal   bus_s   : inout regbus32_t;
    constant addr    : in    natural;
    constant data    : in    std_logic_vector(31 downto 0);
    constant timeout : in    time := 1 us) is
  begin
    bus_s.addr  <= std_logic_vector(to_unsigned(addr, bus_s.addr'length));
    bus_s.wdata <= data;
    bus_s.we    <= '1';
    bus_s.valid <= '1';
    wait_ready(clk, bus_s, timeout);
    bus_s.valid <= '0';
    bus_s.we    <= '0';
  end procedure bus_write;

  procedure bus_read (
    signal   clk     : in    std_logic;
    signal   bus_s   : inout regbus32_t;
    constant addr    : in    natural;
    variable data    : out   std_logic_vector(31 downto 0);
    constant timeout : in    time := 1 us) is
  begin
    bus_s.addr  <= std_logic_vector(to_unsigned(addr, 8));
    bus_s.we    <= '0';
    bus_s.valid <= '1';
    wait_ready(clk, bus_s, timeout => timeout);
    data := bus_s.rdata;
    bus_s.valid <= '0';
  end procedure bus_read;

  procedure bus_check (
    signal   clk      : in    std_logic;
    signal   bus_s    : inout regbus32_t;
    constant addr     : in    natural;
    constant expected : in    std_logic_vector(31 downto 0);
    constant mask     : in    std_logic_vector(31 downto 0) := (others => '1');
    constant msg      : in    string := "") is
    variable got : std_logic_vector(31 downto 0);
  begin
    bus_read(clk, bus_s, addr, got);
    if ((got and mask) ?/= (expected and mask)) = '1' then
      report "bus_check " & msg & " @" & to_hstring(to_unsigned(addr, 8))
        & ": got " & to_hstring(got) & " expected " & to_hstring(expected)
        severity error;
    end if;
  end procedure bus_check;
end package body regbus_pkg;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.regbus_pkg.all;

entity regfile is
  generic (N_REGS : positive := 8);
  port (
    clk   : in    std_logic;
    rst   : in    std_logic;
    bus_s : inout regbus32_t);
end entity regfile;

architecture rtl of regfile is
  type reg_array_t is array (0 to N_REGS - 1) of std_logic_vector(31 downto 0);
  signal regs    : reg_array_t := (others => (others => '0'));
  signal irq_cnt : unsigned(3 downto 0) := (others => '0');
begin
  bus_s.addr  <= (others => 'Z');
  bus_s.wdata <= (others => 'Z');
  bus_s.we    <= 'Z';
  bus_s.valid <= 'Z';

  process (clk)
    variable idx : natural;
  begin
    if rising_edge(clk) then
      bus_s.ready <= '0';
      bus_s.rdata <= (others => 'Z');
      if rst then
        regs <= (others => (others => '0'));
      elsif bus_s.valid = '1' then
        idx := to_integer(unsigned(bus_s.addr(2 downto 0)));
        if bus_s.we = '1' then
          regs(idx) <= bus_s.wdata;
        else
          bus_s.rdata <= regs(idx);
        end if;
        bus_s.ready <= '1';
        irq_cnt <= irq_cnt + 1;
      end if;
    end if;
  end process;
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.regbus_pkg.all;

entity tb_bus_bfm is
end entity tb_bus_bfm;

architecture sim of tb_bus_bfm is
  signal clk   : std_logic := '0';
  signal rst   : std_logic := '1';
  signal bus_s : regbus32_t := REGBUS_IDLE;
  signal stop_clock : boolean := false;
  signal stats : bus_stats_t := (0, 0, (others => '0'), false);
begin
  clk <= not clk after 5 ns when not stop_clock else '0';
  rst <= '1', '0' after 22 ns;

  dut : entity work.regfile
    generic map (N_REGS => 8)
    port map (clk => clk, rst => rst, bus_s => bus_s);

  stimulus : process
    variable rd : std_logic_vector(31 downto 0);
  begin
    release_bus(bus_s);
    bus_s.valid <= '0';
    bus_s.we <= '0';
    wait until rst = '0';
    wait until rising_edge(clk);
    for i in 0 to 7 loop
      bus_write(clk, bus_s, i, std_logic_vector(to_unsigned(i * 16#1111#, 32)));
    end loop;
    bus_read(clk, bus_s, 3, rd, timeout => 200 ns);
    assert rd = x"00003333" report "read back " & to_hstring(rd) severity error;
    bus_check(clk, bus_s, 5, x"00005555", msg => "reg5");
    bus_check(clk, bus_s, addr => 6, expected => x"0000FFFF", mask => x"0000F0F0");
    bus_check(
      clk      => clk,
      bus_s    => bus_s,
      addr     => 7,
      expected => 32x"7777");
    stop_clock <= true;
    wait;
  end process stimulus;

  stats_p : process (bus_s.valid'transaction, bus_s.ready)
  begin
    if bus_s.ready = '1' and bus_s.valid = '1' then
      if bus_s.we = '1' then
        stats.writes <= stats.writes + 1;
      else
        stats.reads <= stats.reads + 1;
      end if;
      stats.last_addr <= std_ulogic_vector(bus_s.addr);
    end if;
  end process stats_p;

  watchdog : process
  begin
    wait on stop_clock until stop_clock for 10 us;
    if not stop_clock then
      report "watchdog expired at " & to_string(now, ns) severity failure;
    end if;
    report "writes=" & to_string(stats.writes) & " reads=" & integer'image(stats.reads)
      & " last=" & to_hstring(stats.last_addr);
    assert clk'stable(20 ns) and clk'last_event >= 10 ns
      report "clock still toggling" severity warning;
    wait;
  end process watchdog;
end architecture sim;
