-- A clock-domain crossing for words: a four-phase req/ack handshake with two-flop synchronizers on
-- both control lines, between a 10 ns source clock and a 27 ns destination clock (and the other way
-- round in a second instance). A toggle synchronizer carries single-cycle pulses as well. The benches
-- send a sequence and check order, integrity and the count of pulses seen on the far side.
library ieee;
use ieee.std_logic_1164.all;

entity sync2 is
  port (clk : in std_logic; d : in std_logic; q : out std_logic);
end entity;

architecture rtl of sync2 is
  signal meta, stable : std_logic := '0';
begin
  q <= stable;
  process (clk)
  begin
    if rising_edge(clk) then
      meta <= d;
      stable <= meta;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity handshake_cdc is
  generic (WIDTH : positive := 16);
  port (src_clk : in std_logic; src_valid : in std_logic; src_data : in std_logic_vector(WIDTH - 1 downto 0);
        src_ready : out std_logic;
        dst_clk : in std_logic; dst_valid : out std_logic; dst_data : out std_logic_vector(WIDTH - 1 downto 0));
end entity;

architecture rtl of handshake_cdc is
  signal req, ack, req_dst, ack_src : std_logic := '0';
  signal held : std_logic_vector(WIDTH - 1 downto 0) := (others => '0');
  signal busy : std_logic := '0';
  signal ack_reg : std_logic := '0';
begin
  req_sync : entity work.sync2 port map (dst_clk, req, req_dst);
  ack_sync : entity work.sync2 port map (src_clk, ack, ack_src);

  src_ready <= not busy;

  source : process (src_clk)
  begin
    if rising_edge(src_clk) then
      if busy = '0' then
        if src_valid = '1' then
          held <= src_data;
          req <= '1';
          busy <= '1';
        end if;
      elsif req = '1' and ack_src = '1' then
        req <= '0';
      elsif req = '0' and ack_src = '0' then
        busy <= '0';
      end if;
    end if;
  end process;

  destination : process (dst_clk)
  begin
    if rising_edge(dst_clk) then
      dst_valid <= '0';
      if req_dst = '1' and ack_reg = '0' then
        -- `held` is stable while req is up
        dst_data <= held;
        dst_valid <= '1';
        ack_reg <= '1';
      elsif req_dst = '0' then
        ack_reg <= '0';
      end if;
    end if;
  end process;
  ack <= ack_reg;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity pulse_cdc is
  port (src_clk, pulse_in : in std_logic; dst_clk : in std_logic; pulse_out : out std_logic);
end entity;

architecture rtl of pulse_cdc is
  signal toggle, synced, last : std_logic := '0';
begin
  process (src_clk)
  begin
    if rising_edge(src_clk) and pulse_in = '1' then
      toggle <= not toggle;
    end if;
  end process;
  sync : entity work.sync2 port map (dst_clk, toggle, synced);
  process (dst_clk)
  begin
    if rising_edge(dst_clk) then
      last <= synced;
    end if;
  end process;
  pulse_out <= synced xor last;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity cdc_bench is
  generic (SRC_PERIOD, DST_PERIOD : time; WORDS : positive; NAME : string);
  port (done : out boolean);
end entity;

architecture bench of cdc_bench is
  signal src_clk, dst_clk : std_logic := '0';
  signal src_valid, src_ready, dst_valid, pulse_in, pulse_out : std_logic := '0';
  signal src_data, dst_data : std_logic_vector(15 downto 0) := (others => '0');
  signal finished : boolean := false;
  signal pulses_seen : natural := 0;
begin
  src_clk <= not src_clk after SRC_PERIOD / 2 when not finished else '0';
  dst_clk <= not dst_clk after DST_PERIOD / 2 when not finished else '0';
  done <= finished;

  dut : entity work.handshake_cdc port map (src_clk, src_valid, src_data, src_ready, dst_clk, dst_valid, dst_data);
  pulses : entity work.pulse_cdc port map (src_clk, pulse_in, dst_clk, pulse_out);

  send : process
    variable word : unsigned(15 downto 0) := x"1000";
  begin
    for i in 1 to WORDS loop
      wait until rising_edge(src_clk) and src_ready = '1';
      src_valid <= '1';
      src_data <= std_logic_vector(word);
      pulse_in <= '1';
      wait until rising_edge(src_clk);
      src_valid <= '0';
      pulse_in <= '0';
      word := resize(word * 3 + 7, 16);
    end loop;
    wait;
  end process;

  count_pulses : process (dst_clk)
  begin
    if rising_edge(dst_clk) and pulse_out = '1' then
      pulses_seen <= pulses_seen + 1;
    end if;
  end process;

  receive : process
    variable word : unsigned(15 downto 0) := x"1000";
    variable errors : natural := 0;
    variable first, last : time;
  begin
    for i in 1 to WORDS loop
      wait until rising_edge(dst_clk) and dst_valid = '1';
      if i = 1 then first := now; end if;
      if dst_data /= std_logic_vector(word) then
        errors := errors + 1;
        report NAME & ": word " & integer'image(i) & " = " & to_hstring(dst_data) & ", expected "
               & to_hstring(word) severity error;
      end if;
      word := resize(word * 3 + 7, 16);
    end loop;
    last := now;
    for i in 1 to 6 loop
      wait until rising_edge(dst_clk);
    end loop;
    report NAME & ": " & integer'image(WORDS) & " words, " & integer'image(errors) & " errors, "
           & integer'image(pulses_seen) & " pulses, first at " & time'image(first) & ", last at " & time'image(last);
    assert pulses_seen = WORDS report NAME & ": pulses lost" severity error;
    finished <= true;
    wait;
  end process;
end architecture;

entity tb is
end entity;

architecture top of tb is
  signal slow_done, fast_done : boolean;
begin
  fast_to_slow : entity work.cdc_bench generic map (10 ns, 27 ns, 12, "fast->slow") port map (slow_done);
  slow_to_fast : entity work.cdc_bench generic map (27 ns, 10 ns, 12, "slow->fast") port map (fast_done);

  process
  begin
    wait until slow_done and fast_done;
    report "both crossings done at " & time'image(now);
    wait;
  end process;
end architecture;
