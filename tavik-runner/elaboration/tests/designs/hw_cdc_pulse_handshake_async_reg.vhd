-- Clock-domain crossing: two-flop synchronisers marked ASYNC_REG, a toggle pulse synchroniser
-- and a four-phase request/acknowledge handshake carrying a data word.
library ieee;
use ieee.std_logic_1164.all;

entity bit_sync is
  generic (STAGES : positive := 2);
  port (clk : in std_logic; d : in std_logic; q : out std_logic);
end entity;

architecture rtl of bit_sync is
  signal chain : std_logic_vector(STAGES - 1 downto 0) := (others => '0');
  attribute ASYNC_REG : string;
  attribute ASYNC_REG of chain : signal is "TRUE";
begin
  process (clk) begin
    if rising_edge(clk) then
      chain <= chain(STAGES - 2 downto 0) & d;
    end if;
  end process;
  q <= chain(STAGES - 1);
  assert chain'ASYNC_REG = "TRUE" severity failure;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity pulse_sync is
  port (clk_a, pulse_a, clk_b : in std_logic; pulse_b : out std_logic);
end entity;

architecture rtl of pulse_sync is
  signal toggle_a : std_logic := '0';
  signal toggle_b, toggle_b_d : std_logic := '0';
begin
  process (clk_a) begin
    if rising_edge(clk_a) then
      toggle_a <= toggle_a xor pulse_a;
    end if;
  end process;
  sync : entity work.bit_sync generic map (STAGES => 3) port map (clk_b, toggle_a, toggle_b);
  process (clk_b) begin
    if rising_edge(clk_b) then
      toggle_b_d <= toggle_b;
    end if;
  end process;
  pulse_b <= toggle_b xor toggle_b_d;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk_a, clk_b : std_logic := '0';
  signal pulse_a, pulse_b : std_logic := '0';
  signal req, req_b, ack, ack_a : std_logic := '0';
  signal word_a, word_b : std_logic_vector(11 downto 0) := (others => '0');
  signal pulses_b : natural := 0;
  signal finished : boolean := false;
begin
  clk_a <= not clk_a after 4 ns when not finished;
  clk_b <= not clk_b after 11 ns when not finished;

  ps : entity work.pulse_sync port map (clk_a, pulse_a, clk_b, pulse_b);
  req_sync : entity work.bit_sync port map (clk_b, req, req_b);
  ack_sync : entity work.bit_sync port map (clk_a, ack, ack_a);

  count_b : process (clk_b) begin
    if rising_edge(clk_b) and pulse_b = '1' then
      pulses_b <= pulses_b + 1;
    end if;
  end process;

  -- receiving side: latch the word when the request arrives, then acknowledge
  receiver : process (clk_b) begin
    if rising_edge(clk_b) then
      if req_b = '1' and ack = '0' then
        word_b <= word_a;
        ack <= '1';
      elsif req_b = '0' then
        ack <= '0';
      end if;
    end if;
  end process;

  sender : process
  begin
    for i in 1 to 5 loop
      wait until rising_edge(clk_a);
      pulse_a <= '1';
      wait until rising_edge(clk_a);
      pulse_a <= '0';
      for j in 1 to 8 loop
        wait until rising_edge(clk_a);
      end loop;
    end loop;
    for i in 0 to 2 loop
      word_a <= std_logic_vector(to_unsigned(16#5A0# + i * 16#111#, 12));
      req <= '1';
      wait until rising_edge(clk_a) and ack_a = '1';
      req <= '0';
      wait until rising_edge(clk_a) and ack_a = '0';
      report "word " & integer'image(i) & " crossed as " & to_hstring(word_b);
    end loop;
    wait for 100 ns;
    report "pulses seen in clock b: " & integer'image(pulses_b);
    assert pulses_b = 5 severity error;
    finished <= true;
    wait;
  end process;
end architecture;
