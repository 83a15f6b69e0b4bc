-- UART transmitter and receiver with clock-frequency and baud-rate generics,
-- optional even parity, sampled mid-bit; the bench loops TX into RX and
-- injects a framing error by forcing the line low through a resolved driver.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity uart is
  generic (
    CLK_HZ : positive := 1_000_000;
    BAUD : positive := 100_000;
    PARITY : boolean := true);
  port (
    clk, rst : in std_logic;
    tx_data : in std_logic_vector(7 downto 0);
    tx_start : in std_logic;
    tx_busy : out std_logic;
    txd : out std_logic;
    rxd : in std_logic;
    rx_data : out std_logic_vector(7 downto 0);
    rx_valid : out std_logic;
    rx_error : out std_logic);
end entity;

architecture rtl of uart is
  constant DIV : positive := CLK_HZ / BAUD;
  constant NBITS : positive := 10 + boolean'pos(PARITY);
  signal tx_shift : std_logic_vector(NBITS - 1 downto 0) := (others => '1');
  signal tx_count : natural range 0 to NBITS := 0;
  signal tx_tick : natural range 0 to DIV - 1 := 0;
  type rx_state_t is (idle, receiving);
  signal rx_state : rx_state_t := idle;
  signal rx_tick : natural range 0 to DIV - 1 := 0;
  signal rx_count : natural range 0 to NBITS := 0;
  signal rx_shift : std_logic_vector(NBITS - 2 downto 0) := (others => '0');
  signal rx_sync : std_logic_vector(1 downto 0) := "11";
begin
  txd <= tx_shift(0);
  tx_busy <= '1' when tx_count /= 0 else '0';

  transmit : process (clk)
    variable frame : std_logic_vector(NBITS - 1 downto 0);
  begin
    if rising_edge(clk) then
      if rst = '1' then
        tx_shift <= (others => '1');
        tx_count <= 0;
      elsif tx_count = 0 then
        if tx_start = '1' then
          if PARITY then
            frame := '1' & (xor tx_data) & tx_data & '0';
          else
            frame(9 downto 0) := '1' & tx_data & '0';
          end if;
          tx_shift <= frame;
          tx_count <= NBITS;
          tx_tick <= DIV - 1;
        end if;
      elsif tx_tick = 0 then
        tx_shift <= '1' & tx_shift(NBITS - 1 downto 1);
        tx_count <= tx_count - 1;
        tx_tick <= DIV - 1;
      else
        tx_tick <= tx_tick - 1;
      end if;
    end if;
  end process;

  receive : process (clk)
    variable stop_ok, parity_ok : boolean;
  begin
    if rising_edge(clk) then
      rx_sync <= rx_sync(0) & rxd;
      rx_valid <= '0';
      if rst = '1' then
        rx_state <= idle;
        rx_error <= '0';
      else
        case rx_state is
          when idle =>
            if rx_sync(1) = '0' then
              rx_state <= receiving;
              rx_tick <= DIV / 2;
              rx_count <= 0;
            end if;
          when receiving =>
            if rx_tick = 0 then
              rx_tick <= DIV - 1;
              if rx_count = NBITS - 1 then
                rx_state <= idle;
                stop_ok := rx_sync(1) = '1';
                parity_ok := not PARITY or (xor rx_shift(NBITS - 2 downto 1)) = '0';
                rx_data <= rx_shift(8 downto 1);
                rx_valid <= '1';
                rx_error <= '0' when stop_ok and parity_ok else '1';
              else
                rx_shift <= rx_sync(1) & rx_shift(rx_shift'high downto 1);
                rx_count <= rx_count + 1;
              end if;
            else
              rx_tick <= rx_tick - 1;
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
  signal clk, rst : std_logic := '1';
  signal tx_data, rx_data : std_logic_vector(7 downto 0) := (others => '0');
  signal tx_start, tx_busy, rx_valid, rx_error : std_logic := '0';
  signal line : std_logic := 'H';
  signal txd : std_logic;
  signal jam : std_logic := 'Z';
  signal running : boolean := true;
  type byte_list is array (natural range <>) of std_logic_vector(7 downto 0);
  constant BYTES : byte_list := (x"55", x"00", x"FF", x"A7", x"3C");
begin
  clk <= not clk after 500 ns when running;
  -- open line: TX drives strongly, the jammer can only pull low
  line <= txd;
  line <= jam;

  dut : entity work.uart
    generic map (CLK_HZ => 1_000_000, BAUD => 125_000, PARITY => true)
    port map (clk => clk, rst => rst, tx_data => tx_data, tx_start => tx_start,
              tx_busy => tx_busy, txd => txd, rxd => to_x01(line), rx_data => rx_data,
              rx_valid => rx_valid, rx_error => rx_error);

  send : process
  begin
    wait for 2 us;
    rst <= '0';
    for i in BYTES'range loop
      wait until falling_edge(clk);
      tx_data <= BYTES(i);
      tx_start <= '1';
      wait until falling_edge(clk);
      tx_start <= '0';
      wait until tx_busy = '0';
      if i = 3 then
        -- hold the line low through the next frame's stop bit
        jam <= '0' after 81 us, 'Z' after 92 us;
      end if;
    end loop;
    wait for 20 us;
    running <= false;
    wait;
  end process;

  monitor : process
    variable n : natural := 0;
  begin
    wait until rising_edge(clk) and rx_valid = '1';
    report "rx " & to_hstring(rx_data) & " error " & std_logic'image(rx_error) & " at "
      & time'image(now);
    if rx_error = '0' then
      assert rx_data = BYTES(n) report "byte mismatch" severity error;
    end if;
    n := n + 1;
  end process;
end architecture;
