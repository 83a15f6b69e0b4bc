-- A four-channel request/acknowledge mailbox with byte-enable writes into a
-- shared word; the bench serves channels in loops whose waits name
-- elements and slices through the loop parameter (wait until ack(i) = '1',
-- wait on a slice chosen by a variable) and a generate of per-channel
-- monitors reading through their generate parameter.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity mailbox is
  generic (CHANNELS : positive := 4; LATENCY : positive := 3);
  port (
    clk : in std_logic;
    req : in std_logic_vector(0 to CHANNELS - 1);
    ack : out std_logic_vector(0 to CHANNELS - 1);
    byte_en : in std_logic_vector(CHANNELS - 1 downto 0);
    wdata : in std_logic_vector(8 * CHANNELS - 1 downto 0);
    word : out std_logic_vector(8 * CHANNELS - 1 downto 0));
end entity;

architecture rtl of mailbox is
  type delay_t is array (0 to CHANNELS - 1) of natural range 0 to LATENCY;
  signal delay : delay_t := (others => 0);
  signal stored : std_logic_vector(8 * CHANNELS - 1 downto 0) := (others => '0');
begin
  word <= stored;
  process (clk)
  begin
    if rising_edge(clk) then
      for c in 0 to CHANNELS - 1 loop
        if req(c) = '1' and delay(c) < LATENCY then
          delay(c) <= delay(c) + 1;
        elsif req(c) = '0' then
          delay(c) <= 0;
        end if;
        ack(c) <= '1' when req(c) = '1' and delay(c) = LATENCY - c mod 2 else '0';
      end loop;
      for b in byte_en'range loop
        if byte_en(b) = '1' then
          stored(8 * b + 7 downto 8 * b) <= wdata(8 * b + 7 downto 8 * b);
        end if;
      end loop;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture bench of tb is
  constant N : positive := 4;
  signal clk : std_logic := '0';
  signal req, ack : std_logic_vector(0 to N - 1) := (others => '0');
  signal byte_en : std_logic_vector(N - 1 downto 0) := (others => '0');
  signal wdata, word : std_logic_vector(8 * N - 1 downto 0) := (others => '0');
  signal running : boolean := true;
  type count_array is array (0 to N - 1) of natural;
  signal seen : count_array := (others => 0);
begin
  clk <= not clk after 5 ns when running;
  mb : entity work.mailbox generic map (CHANNELS => N) port map (clk, req, ack, byte_en, wdata, word);

  monitors : for k in 0 to N - 1 generate
    process
    begin
      wait until word(8 * k + 7 downto 8 * k) /= x"00";
      seen(k) <= seen(k) + 1;
      report "lane " & integer'image(k) & " written: " & to_hstring(word(8 * k + 7 downto 8 * k));
      wait until word(8 * k + 7 downto 8 * k) = x"00";
      report "lane " & integer'image(k) & " cleared";
    end process;
  end generate;

  process
    variable t0 : time;
    variable lane : natural;
  begin
    for i in 0 to N - 1 loop
      req(i) <= '1';
      t0 := now;
      wait until ack(i) = '1';
      report "channel " & integer'image(i) & " acknowledged after " & time'image(now - t0);
      req(i) <= '0';
      wait until rising_edge(clk);
    end loop;
    -- write the lanes in a scrambled order, waiting on each lane through a variable index
    for j in 0 to N - 1 loop
      lane := (j * 3 + 1) mod N;
      wait until falling_edge(clk);
      wdata <= (others => '0');
      wdata(8 * lane + 7 downto 8 * lane) <= std_logic_vector(to_unsigned(16 * lane + 10, 8));
      byte_en <= (others => '0');
      byte_en(lane) <= '1';
      wait on word for 100 ns;
      byte_en <= (others => '0');
    end loop;
    wait until falling_edge(clk);
    report "word " & to_hstring(word);
    byte_en <= "0101";
    wdata <= (others => '0');
    wait until falling_edge(clk);
    byte_en <= "0000";
    wait until falling_edge(clk);
    report "word after clearing lanes 0 and 2: " & to_hstring(word) & ", monitors saw "
      & integer'image(seen(0)) & integer'image(seen(1)) & integer'image(seen(2))
      & integer'image(seen(3));
    running <= false;
    wait;
  end process;
end architecture;
