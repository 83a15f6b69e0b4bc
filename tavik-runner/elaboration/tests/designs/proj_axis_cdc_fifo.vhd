library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
library cdc_lib;
use cdc_lib.gray_pkg.all;
library axis_vip;
use axis_vip.rand_pkg.all;
use axis_vip.axis_vip_pkg.all;

entity tb is
  generic (PACKETS : positive := 40);
end entity;

architecture sim of tb is
  type fifo_cfg_t is record
    addr_w     : positive;
    stages     : positive;
    wr_period  : time;
    rd_period  : time;
    seed       : natural;
    gap_pct    : natural;   -- chance of an idle cycle at the source
    stall_pct  : natural;   -- chance of tready low at the sink
  end record;
  type fifo_cfg_array_t is array (natural range <>) of fifo_cfg_t;

  constant CONFIGS : fifo_cfg_array_t := (
    (addr_w => 4, stages => 2, wr_period => 7 ns, rd_period => 11 ns, seed => 12345, gap_pct => 10,
     stall_pct => 20),
    (addr_w => 2, stages => 3, wr_period => 13 ns, rd_period => 5 ns, seed => 777, gap_pct => 30,
     stall_pct => 60),
    (addr_w => 3, stages => 2, wr_period => 10 ns, rd_period => 10 ns, seed => 4242, gap_pct => 0,
     stall_pct => 0)
  );

  signal finished : std_logic_vector(CONFIGS'range) := (others => '0');
  type count_array_t is array (CONFIGS'range) of natural;
  signal errors   : count_array_t := (others => 0);

  procedure check_gray(bits : positive) is
    variable g, prev : unsigned(bits - 1 downto 0);
  begin
    for i in 0 to 2 ** bits - 1 loop
      g := to_gray(to_unsigned(i, bits));
      assert from_gray(g) = i report "gray round trip of " & integer'image(i) severity failure;
      if i > 0 then
        assert hamming(g, prev) = 1 report "gray step at " & integer'image(i) severity failure;
      end if;
      prev := g;
    end loop;
    assert hamming(to_gray(to_unsigned(0, bits)), prev) = 1 report "gray wrap" severity failure;
  end procedure;
begin
  gen_fifo : for k in CONFIGS'range generate
    constant CFG : fifo_cfg_t := CONFIGS(k);
    signal s_clk, m_clk : std_logic := '0';
    signal rst          : std_logic := '1';
    signal s_tdata, m_tdata : std_logic_vector(31 downto 0);
    signal s_tkeep, m_tkeep : std_logic_vector(3 downto 0);
    signal s_tlast, m_tlast, s_tvalid, m_tvalid : std_logic := '0';
    signal s_tready, m_tready : std_logic := '0';
    signal s_level, m_level   : natural;
    signal sent_all           : boolean := false;
  begin
    s_clk <= not s_clk after CFG.wr_period / 2 when finished(k) = '0';
    m_clk <= not m_clk after CFG.rd_period / 2 when finished(k) = '0';

    dut : entity cdc_lib.axis_async_fifo
      generic map (DATA_W => 32, ADDR_W => CFG.addr_w, SYNC_STAGES => CFG.stages)
      port map (
        s_clk => s_clk, s_rst => rst, s_tdata => s_tdata, s_tkeep => s_tkeep, s_tlast => s_tlast,
        s_tvalid => s_tvalid, s_tready => s_tready, s_level => s_level,
        m_clk => m_clk, m_rst => rst, m_tdata => m_tdata, m_tkeep => m_tkeep, m_tlast => m_tlast,
        m_tvalid => m_tvalid, m_tready => m_tready, m_level => m_level);

    source : process
      variable g    : stream_gen_t := stream_start(CFG.seed);
      variable b    : beat_t;
      variable r    : rand_t := to_unsigned(CFG.seed + 1, 32);
      variable roll : natural;
    begin
      wait for 5 * CFG.wr_period;
      rst <= '0';
      wait until rising_edge(s_clk);
      loop
        next_beat(g, b);
        exit when g.packet > PACKETS;
        draw(r, 100, roll);
        if roll < CFG.gap_pct then
          wait until rising_edge(s_clk);
        end if;
        axis_send(b, s_clk, s_tdata, s_tkeep, s_tlast, s_tvalid, s_tready);
      end loop;
      sent_all <= true;
      wait;
    end process;

    sink : process
      variable g       : stream_gen_t := stream_start(CFG.seed);
      variable want    : beat_t;
      variable r       : rand_t := to_unsigned(CFG.seed + 2, 32);
      variable roll    : natural;
      variable beats   : natural := 0;
      variable npackets : natural := 0;
      variable bad     : natural := 0;
      variable peak    : natural := 0;
      variable full_cycles : natural := 0;
    begin
      wait until rst = '0';
      while npackets < PACKETS loop
        wait until rising_edge(m_clk);
        if m_tvalid = '1' and m_tready = '1' then
          next_beat(g, want);
          beats := beats + 1;
          if m_tdata /= want.data or m_tlast /= want.last or (m_tlast = '1' and m_tkeep /= want.keep) then
            bad := bad + 1;
            report "fifo " & integer'image(k) & " beat " & integer'image(beats) & ": x" & to_hstring(m_tdata)
              & "/" & to_string(m_tkeep) & "/" & std_logic'image(m_tlast) & ", expected " & image(want)
              severity error;
          end if;
          if m_tlast = '1' then
            npackets := npackets + 1;
          end if;
        end if;
        if m_level > peak then
          peak := m_level;
        end if;
        if s_level = 2 ** CFG.addr_w then
          full_cycles := full_cycles + 1;
        end if;
        draw(r, 100, roll);
        if roll < CFG.stall_pct then
          m_tready <= '0';
        else
          m_tready <= '1';
        end if;
      end loop;
      m_tready <= '0';
      if not sent_all then
        wait until sent_all;
      end if;
      wait for 4 * CFG.rd_period;
      report "fifo " & integer'image(k) & " (depth " & integer'image(2 ** CFG.addr_w) & ", "
        & time'image(CFG.wr_period) & " -> " & time'image(CFG.rd_period) & "): " & integer'image(npackets)
        & " packets, " & integer'image(beats) & " beats, " & integer'image(bad) & " errors, peak level "
        & integer'image(peak) & ", full in " & integer'image(full_cycles) & " read cycles, left "
        & std_logic'image(m_tvalid);
      errors(k) <= bad;
      finished(k) <= '1';
      wait;
    end process;
  end generate;

  control : process
    variable total : natural := 0;
  begin
    check_gray(3);
    check_gray(5);
    wait until finished = (finished'range => '1');
    for k in errors'range loop
      total := total + errors(k);
    end loop;
    report "all FIFOs done at " & time'image(now) & ", errors " & integer'image(total);
    wait;
  end process;
end architecture;
