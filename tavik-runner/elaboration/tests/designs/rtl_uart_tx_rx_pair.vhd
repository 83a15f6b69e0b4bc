-- UART transmitter and receiver with a baud divisor generic, 8N1 framing
-- and a receiver that samples mid-bit; the bench loops TX into RX.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity uart_tx is
  generic (DIV : positive);
  port (
    clk, rst : in std_logic;
    start : in std_logic;
    data  : in std_logic_vector(7 downto 0);
    busy  : out std_logic;
    txd   : out std_logic
  );
end entity;

architecture rtl of uart_tx is
  signal shreg : std_logic_vector(9 downto 0) := (others => '1');
  signal bits : natural range 0 to 10 := 0;
  signal tick : natural range 0 to DIV - 1 := 0;
begin
  txd <= shreg(0);
  busy <= '1' when bits /= 0 else '0';
  process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        shreg <= (others => '1');
        bits <= 0;
      elsif bits = 0 then
        if start = '1' then
          shreg <= '1' & data & '0';
          bits <= 10;
          tick <= DIV - 1;
        end if;
      elsif tick = 0 then
        shreg <= '1' & shreg(9 downto 1);
        bits <= bits - 1;
        tick <= DIV - 1;
      else
        tick <= tick - 1;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity uart_rx is
  generic (DIV : positive);
  port (
    clk, rst : in std_logic;
    rxd : in std_logic;
    data : out std_logic_vector(7 downto 0);
    valid : out std_logic;
    frame_error : out std_logic
  );
end entity;

architecture rtl of uart_rx is
  type state_t is (idle, start_bit, data_bits, stop_bit);
  signal state : state_t := idle;
  signal sync : std_logic_vector(1 downto 0) := "11";
  signal tick : natural range 0 to DIV - 1 := 0;
  signal n : natural range 0 to 7 := 0;
  signal sh : std_logic_vector(7 downto 0);
begin
  process (clk)
  begin
    if rising_edge(clk) then
      sync <= sync(0) & rxd;
      valid <= '0';
      if rst = '1' then
        state <= idle;
        frame_error <= '0';
      else
        case state is
          when idle =>
            if sync(1) = '0' then
              state <= start_bit;
              tick <= DIV / 2 - 1;
            end if;
          when start_bit =>
            if tick = 0 then
              tick <= DIV - 1;
              n <= 0;
              state <= data_bits;
            else
              tick <= tick - 1;
            end if;
          when data_bits =>
            if tick = 0 then
              sh <= sync(1) & sh(7 downto 1);
              tick <= DIV - 1;
              if n = 7 then
                state <= stop_bit;
              else
                n <= n + 1;
              end if;
            else
              tick <= tick - 1;
            end if;
          when stop_bit =>
            if tick = 0 then
              state <= idle;
              if sync(1) = '1' then
                data <= sh;
                valid <= '1';
              else
                frame_error <= '1';
              end if;
            else
              tick <= tick - 1;
            end if;
        end case;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture bench of tb is
  constant DIV : positive := 8;
  signal clk, rst, start, busy, line, valid, ferr : std_logic := '0';
  signal tx_data, rx_data : std_logic_vector(7 downto 0);
  type bytes is array (natural range <>) of std_logic_vector(7 downto 0);
  constant MESSAGE : bytes := (x"55", x"A3", x"00", x"FF", x"3C");
  signal received : natural := 0;
  signal mismatches : natural := 0;
begin
  tx : entity work.uart_tx generic map (DIV) port map (clk, rst, start, tx_data, busy, line);
  rx : entity work.uart_rx generic map (DIV) port map (clk, rst, line, rx_data, valid, ferr);
  clk <= not clk after 10 ns;

  monitor : process (clk)
  begin
    if rising_edge(clk) and valid = '1' then
      report "received " & to_hstring(rx_data) & " at byte " & integer'image(received);
      if rx_data /= MESSAGE(received) then
        mismatches <= mismatches + 1;
      end if;
      received <= received + 1;
    end if;
  end process;

  stim : process
  begin
    rst <= '1';
    wait for 45 ns;
    rst <= '0';
    for i in MESSAGE'range loop
      wait until rising_edge(clk) and busy = '0';
      tx_data <= MESSAGE(i);
      start <= '1';
      wait until rising_edge(clk);
      start <= '0';
      wait until rising_edge(clk);
    end loop;
    wait until busy = '0';
    wait for 20 * DIV * 20 ns;
    report "bytes " & integer'image(received) & " mismatches " & integer'image(mismatches)
      & " frame error " & std_logic'image(ferr);
    assert received = MESSAGE'length severity failure;
    std.env.stop(0);
    wait;
  end process;
end architecture;
