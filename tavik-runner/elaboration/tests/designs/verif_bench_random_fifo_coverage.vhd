-- A randomised FIFO test steered by level coverage, checked by a scoreboard of records.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.vl_types_pkg.all;

entity fifo is
  generic (DEPTH : positive := 8);
  port (clk, rst : in std_logic;
        wr : in std_logic; din : in packet_t; full : out std_logic;
        rd : in std_logic; dout : out packet_t; empty : out std_logic;
        level : out natural range 0 to DEPTH);
end entity;

architecture rtl of fifo is
  type store_t is array (0 to DEPTH - 1) of packet_t;
  signal store : store_t;
  signal wp, rp : natural range 0 to DEPTH - 1 := 0;
  signal cnt : natural range 0 to DEPTH := 0;
begin
  full <= '1' when cnt = DEPTH else '0';
  empty <= '1' when cnt = 0 else '0';
  level <= cnt;
  dout <= store(rp);
  process (clk)
    variable c : natural range 0 to DEPTH;
  begin
    if rising_edge(clk) then
      if rst = '1' then
        wp <= 0; rp <= 0; cnt <= 0;
      else
        c := cnt;
        if wr = '1' and c < DEPTH then
          store(wp) <= din;
          wp <= (wp + 1) mod DEPTH;
          c := c + 1;
        end if;
        if rd = '1' and cnt > 0 then
          rp <= (rp + 1) mod DEPTH;
          c := c - 1;
        end if;
        cnt <= c;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.vl_log_pkg.all;
use work.vl_transcript_pkg.all;
use work.vl_rand_pkg.all;
use work.vl_cov_pkg.all;
use work.vl_types_pkg.all;
use work.vl_trans_pkg.all;
use work.vl_stream_bfm_pkg.all;
use work.vl_sb_packet_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  constant DEPTH : positive := 4;
  signal clk, rst : std_logic := '1';
  signal wr, rd, full, empty : std_logic := '0';
  signal din, dout : packet_t;
  signal level : natural range 0 to DEPTH;
  signal finished : boolean := false;
  shared variable sb : scoreboard_t;
  shared variable level_cov : cov_t;
  shared variable rnd_w, rnd_r : rand_t;
begin
  clk <= not clk after 4 ns when not finished;
  rst <= '0' after 20 ns;

  dut : entity work.fifo generic map (DEPTH) port map (clk, rst, wr, din, full, rd, dout, empty, level);

  writer : process
    variable p : packet_t;
    variable n : natural := 0;
  begin
    rnd_w.init_seed("writer");
    wait until rst = '0';
    while not finished loop
      wait until falling_edge(clk);
      if full = '0' and rnd_w.weighted((1, 2)) = 1 then
        p := (addr => unsigned(rnd_w.rand_slv(0, 255, 8)), data => rnd_w.rand_slv(16), last => n mod 5 = 4);
        din <= p;
        wr <= '1';
        sb.push(p);
        n := n + 1;
      else
        wr <= '0';
      end if;
    end loop;
    wr <= '0';
    wait;
  end process;

  reader : process
    variable rate : natural := 1;
    variable p : packet_t;
  begin
    rnd_r.init_seed(99, 3);
    level_cov.add_bins(0, DEPTH, DEPTH + 1);
    wait until rst = '0';
    loop
      wait until falling_edge(clk);
      level_cov.sample(level);
      if empty = '0' and rnd_r.weighted((rate, 3)) = 0 then
        rd <= '1';
        sb.check(dout);
      else
        rd <= '0';
      end if;
      -- steer towards the bins not hit yet
      if level_cov.uncovered_value = DEPTH then
        rate := 0;
      elsif level_cov.uncovered_value = 0 then
        rate := 9;
      else
        rate := 1;
      end if;
      exit when level_cov.covered and sb.checks >= 12;
    end loop;
    rd <= '0';
    finished <= true;
    wait for 0 ns;
    level_cov.write_report;
    tprint("read " & integer'image(sb.checks) & " left " & integer'image(sb.depth) & " at " & to_string(now, ns));
    while not sb.empty loop
      p := sb.pop;
      tprint("dropping " & work.vl_types_pkg.to_str(p));
    end loop;
    sb.final_check;
    level_cov.clear;
    tprint("bins after clear " & integer'image(level_cov.bin_count));
    wait for 1 ns;
    end_of_test;
  end process;
end architecture;
