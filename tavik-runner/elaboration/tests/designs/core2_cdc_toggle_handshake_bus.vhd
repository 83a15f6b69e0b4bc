-- Clock-domain crossing of a data word with a toggle request/acknowledge handshake, a pulse synchroniser
-- and a reset synchroniser, between a fast and a slow clock
library ieee;
use ieee.std_logic_1164.all;

entity sync_2ff is
  generic (INIT : std_logic := '0');
  port (clk : in std_logic; d : in std_logic; q : out std_logic);
end entity;

architecture rtl of sync_2ff is
  signal meta, stable : std_logic := INIT;
  attribute async_reg : string;
  attribute async_reg of meta, stable : signal is "true";
begin
  process (clk)
  begin
    if rising_edge(clk) then
      meta <= d;
      stable <= meta;
    end if;
  end process;
  q <= stable;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity reset_sync is
  port (clk, arst_n : in std_logic; rst_n : out std_logic);
end entity;

architecture rtl of reset_sync is
  signal chain : std_logic_vector(1 downto 0) := "00";
begin
  -- asserted at once, released on the clock
  process (clk, arst_n)
  begin
    if arst_n = '0' then
      chain <= "00";
    elsif rising_edge(clk) then
      chain <= chain(0) & '1';
    end if;
  end process;
  rst_n <= chain(1);
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity bus_cdc is
  generic (W : positive := 12);
  port (
    src_clk, src_rst_n : in std_logic;
    src_valid : in std_logic; src_data : in std_logic_vector(W - 1 downto 0); src_busy : out std_logic;
    dst_clk, dst_rst_n : in std_logic;
    dst_valid : out std_logic; dst_data : out std_logic_vector(W - 1 downto 0));
end entity;

architecture rtl of bus_cdc is
  signal req_t, ack_t : std_logic := '0';
  signal req_sync, ack_sync, req_seen : std_logic := '0';
  signal hold : std_logic_vector(W - 1 downto 0) := (others => '0');
begin
  req_s : entity work.sync_2ff port map (clk => dst_clk, d => req_t, q => req_sync);
  ack_s : entity work.sync_2ff port map (clk => src_clk, d => ack_t, q => ack_sync);

  src_busy <= req_t xor ack_sync;

  source : process (src_clk, src_rst_n)
  begin
    if src_rst_n = '0' then
      req_t <= '0';
    elsif rising_edge(src_clk) then
      if src_valid = '1' and (req_t xor ack_sync) = '0' then
        hold <= src_data;
        req_t <= not req_t;
      end if;
    end if;
  end process;

  dest : process (dst_clk, dst_rst_n)
  begin
    if dst_rst_n = '0' then
      req_seen <= '0'; ack_t <= '0'; dst_valid <= '0';
    elsif rising_edge(dst_clk) then
      dst_valid <= '0';
      if req_sync /= req_seen then
        req_seen <= req_sync;
        dst_data <= hold;
        dst_valid <= '1';
        ack_t <= req_sync;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  signal fast, slow : std_logic := '0';
  signal arst_n : std_logic := '0';
  signal fast_rst_n, slow_rst_n : std_logic;
  signal f2s_valid, f2s_busy, f2s_out_valid : std_logic := '0';
  signal f2s_data, f2s_out : std_logic_vector(11 downto 0) := (others => '0');
  signal s2f_valid, s2f_busy, s2f_out_valid : std_logic := '0';
  signal s2f_data, s2f_out : std_logic_vector(11 downto 0) := (others => '0');
  signal f2s_got, s2f_got : natural := 0;
  signal stop : boolean := false;
  constant N : positive := 8;
begin
  fast <= not fast after 3 ns when not stop;
  slow <= not slow after 11 ns when not stop;

  rs_f : entity work.reset_sync port map (fast, arst_n, fast_rst_n);
  rs_s : entity work.reset_sync port map (slow, arst_n, slow_rst_n);

  f2s : entity work.bus_cdc
    port map (src_clk => fast, src_rst_n => fast_rst_n, src_valid => f2s_valid, src_data => f2s_data,
              src_busy => f2s_busy, dst_clk => slow, dst_rst_n => slow_rst_n, dst_valid => f2s_out_valid,
              dst_data => f2s_out);
  s2f : entity work.bus_cdc
    port map (src_clk => slow, src_rst_n => slow_rst_n, src_valid => s2f_valid, src_data => s2f_data,
              src_busy => s2f_busy, dst_clk => fast, dst_rst_n => fast_rst_n, dst_valid => s2f_out_valid,
              dst_data => s2f_out);

  fast_src : process
  begin
    wait until fast_rst_n = '1';
    for i in 1 to N loop
      wait until rising_edge(fast) and f2s_busy = '0';
      f2s_data <= std_logic_vector(to_unsigned(i * 291, 12));
      f2s_valid <= '1';
      wait until rising_edge(fast);
      f2s_valid <= '0';
    end loop;
    wait;
  end process;

  slow_src : process
  begin
    wait until slow_rst_n = '1';
    for i in 1 to N loop
      wait until rising_edge(slow) and s2f_busy = '0';
      s2f_data <= std_logic_vector(to_unsigned(4095 - i * 77, 12));
      s2f_valid <= '1';
      wait until rising_edge(slow);
      s2f_valid <= '0';
    end loop;
    wait;
  end process;

  slow_sink : process (slow)
  begin
    if rising_edge(slow) and f2s_out_valid = '1' then
      assert unsigned(f2s_out) = (f2s_got + 1) * 291 report "fast->slow word " & to_hstring(f2s_out) severity error;
      f2s_got <= f2s_got + 1;
    end if;
  end process;

  fast_sink : process (fast)
  begin
    if rising_edge(fast) and s2f_out_valid = '1' then
      assert unsigned(s2f_out) = 4095 - (s2f_got + 1) * 77 report "slow->fast word " & to_hstring(s2f_out)
        severity error;
      s2f_got <= s2f_got + 1;
    end if;
  end process;

  control : process
  begin
    wait for 17 ns;
    arst_n <= '1';
    wait until f2s_got = N and s2f_got = N for 3 us;
    report "crossed " & integer'image(f2s_got) & " and " & integer'image(s2f_got) & " words by " & time'image(now);
    -- an asynchronous reset in the middle asserts both reset outputs at once
    arst_n <= '0';
    wait for 1 ns;
    assert fast_rst_n = '0' and slow_rst_n = '0' report "reset not asserted asynchronously" severity error;
    arst_n <= '1';
    wait until slow_rst_n = '1';
    report "slow domain out of reset at " & time'image(now);
    stop <= true;
    wait;
  end process;
end architecture;
