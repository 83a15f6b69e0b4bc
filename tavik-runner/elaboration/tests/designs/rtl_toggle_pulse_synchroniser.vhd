-- Pulse transfer between unrelated clocks with a toggle synchroniser
-- and an acknowledge path back (four-phase free), plus a reset bridge
-- with asynchronous assert and synchronous release in the slow domain.
library ieee;
use ieee.std_logic_1164.all;

entity pulse_sync is
  port (
    src_clk, src_pulse : in std_logic;
    src_busy : out std_logic;
    dst_clk, dst_rst : in std_logic;
    dst_pulse : out std_logic
  );
end entity;

architecture rtl of pulse_sync is
  signal toggle : std_logic := '0';
  signal dst_sync : std_logic_vector(2 downto 0) := "000";
  signal ack_sync : std_logic_vector(1 downto 0) := "00";
begin
  src : process (src_clk)
  begin
    if rising_edge(src_clk) then
      ack_sync <= ack_sync(0) & dst_sync(1);
      if src_pulse = '1' and toggle = ack_sync(1) then
        toggle <= not toggle;
      end if;
    end if;
  end process;
  src_busy <= toggle xor ack_sync(1);

  dst : process (dst_clk, dst_rst)
  begin
    if dst_rst = '1' then
      dst_sync <= "000";
    elsif rising_edge(dst_clk) then
      dst_sync <= dst_sync(1 downto 0) & toggle;
    end if;
  end process;
  dst_pulse <= dst_sync(2) xor dst_sync(1);
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity reset_bridge is
  port (clk, arst_n : in std_logic; rst : out std_logic);
end entity;

architecture rtl of reset_bridge is
  signal r : std_logic_vector(1 downto 0) := "11";
begin
  process (clk, arst_n)
  begin
    if arst_n = '0' then
      r <= "11";
    elsif rising_edge(clk) then
      r <= r(0) & '0';
    end if;
  end process;
  rst <= r(1);
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture bench of tb is
  signal fast, slow, pulse, busy, dst_rst, dst_pulse : std_logic := '0';
  signal arst_n : std_logic := '0';
  signal running : boolean := true;
  signal seen : natural := 0;
begin
  fast <= not fast after 2 ns when running;
  slow <= not slow after 9 ns when running;
  bridge : entity work.reset_bridge port map (slow, arst_n, dst_rst);
  dut : entity work.pulse_sync port map (fast, pulse, busy, slow, dst_rst, dst_pulse);

  count : process (slow)
  begin
    if rising_edge(slow) and dst_pulse = '1' then
      seen <= seen + 1;
      report "pulse arrived at " & time'image(now);
    end if;
  end process;

  stim : process
    variable sent, dropped : natural := 0;
  begin
    wait for 25 ns;
    arst_n <= '1';
    wait until dst_rst = '0';
    report "reset released at " & time'image(now);
    for i in 1 to 6 loop
      wait until rising_edge(fast);
      if busy = '0' then
        sent := sent + 1;
      else
        dropped := dropped + 1;
      end if;
      pulse <= '1';
      wait until rising_edge(fast);
      pulse <= '0';
      for k in 1 to (i mod 3) * 12 loop
        wait until rising_edge(fast);
      end loop;
    end loop;
    wait for 200 ns;
    report "sent " & integer'image(sent) & " dropped " & integer'image(dropped) & " seen " & integer'image(seen);
    assert sent = seen report "pulses lost" severity error;
    running <= false;
    wait;
  end process;
end architecture;
