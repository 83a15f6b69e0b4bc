-- A stream source and sink around a skid buffer, checked by a generic scoreboard, with an external name and a forced output.
library ieee;
use ieee.std_logic_1164.all;

entity skid is
  generic (W : positive := 16);
  port (
    clk, rst : in std_logic;
    s_valid : in std_logic; s_ready : out std_logic; s_data : in std_logic_vector(W - 1 downto 0); s_last : in std_logic;
    m_valid : out std_logic; m_ready : in std_logic; m_data : out std_logic_vector(W - 1 downto 0); m_last : out std_logic);
end entity;

architecture rtl of skid is
  signal full : std_logic := '0';
  signal data_r : std_logic_vector(W - 1 downto 0);
  signal last_r : std_logic;
  signal beats : natural := 0;
begin
  s_ready <= not full or m_ready;
  m_valid <= full;
  m_data <= data_r;
  m_last <= last_r;
  process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        full <= '0';
      elsif s_valid = '1' and (full = '0' or m_ready = '1') then
        full <= '1';
        data_r <= s_data;
        last_r <= s_last;
        beats <= beats + 1;
      elsif m_ready = '1' then
        full <= '0';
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
use work.vl_sb_slv_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  constant W : positive := 16;
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal s_valid, s_ready, s_last, m_valid, m_ready, m_last : std_logic := '0';
  signal s_data, m_data : std_logic_vector(W - 1 downto 0);
  signal done : boolean := false;
  shared variable sb : scoreboard_t;
  constant N : natural := 24;
begin
  clk <= not clk after 5 ns when not done;

  dut : entity work.skid generic map (W => W)
    port map (clk, rst, s_valid, s_ready, s_data, s_last, m_valid, m_ready, m_data, m_last);

  source : process
    variable rnd : rand_t;
    variable d : std_logic_vector(W - 1 downto 0);
  begin
    alert_log.set_name("stream");
    rnd.init_seed("source");
    sb.set_name("slv");
    wait_clocks(clk, 2);
    rst <= '0';
    for i in 0 to N - 1 loop
      d := rnd.rand_slv(W);
      sb.push(d);
      stream_send(clk, s_valid, s_ready, s_data, s_last, d, i = N - 1);
      if rnd.weighted((3, 1)) = 1 then
        wait_clocks(clk, rnd.rand_int(1, 3));
      end if;
    end loop;
    tprint(source'path_name & " sent " & integer'image(N) & " at " & time'image(now));
    wait;
  end process;

  sink : process
    variable rnd : rand_t;
    variable d : std_logic_vector(W - 1 downto 0);
    variable last : boolean;
    variable got : natural := 0;
    alias beats is <<signal .tb.dut.beats : natural>>;
  begin
    rnd.init_seed(7, 11);
    wait until rst = '0';
    loop
      if rnd.rand_bool then
        wait_clocks(clk, rnd.rand_int(1, 2));
      end if;
      stream_recv(clk, m_valid, m_ready, m_data, m_last, d, last);
      got := got + 1;
      sb.check(d);
      exit when last;
    end loop;
    affirm(got = N, "all beats received");
    affirm(beats = N, "dut counted all beats");
    tprint(sink'instance_name & " got " & integer'image(got) & ", sb depth " & integer'image(sb.depth));
    sb.final_check;
    -- inject one fault: force the output data and see the check fire
    m_data <= force x"dead";
    wait for 1 ns;
    sb.push(x"beef");
    sb.check(m_data);
    m_data <= release;
    wait for 1 ns;
    tprint("released: " & to_hstring(m_data) & " errors " & integer'image(alert_log.count(ERROR)));
    done <= true;
    alert_log.clear;
    end_of_test;
  end process;
end architecture;
