-- UART transmitter and receiver with a loopback top level.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package uart_pkg is
  type parity_t is (NONE, EVEN, ODD);
  function parity_bit (data : std_logic_vector; kind : parity_t) return std_logic;
  function clocks_per_bit (clk_hz : positive; baud : positive) return positive;
end package uart_pkg;

package body uart_pkg is
  function parity_bit (data : std_logic_vector; kind : parity_t) return std_logic is
    variable p : std_logic := '0';
  begin
    for i in data'range loop
      p := p xor data(i);
    end loop;
    case kind is
      when NONE => return '0';
      when EVEN => return p;
      when ODD  => return not p;
    end case;
  end function parity_bit;

  function clocks_per_bit (clk_hz : positive; baud : positive) return positive is
  begin
    return (clk_hz + baud / 2) / baud;
  end function;
end package body uart_pkg;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.uart_pkg.all;

entity uart_tx is
  generic (
    CLK_HZ : positive := 50_000_000;
    BAUD   : positive := 115_200;
    PARITY : parity_t := NONE
  );
  port (
    clk     : in  std_logic;
    rst     : in  std_logic;
    start   : in  std_logic;
    data    : in  std_logic_vector(7 downto 0);
    busy    : out std_logic;
    tx      : out std_logic
  );
end entity uart_tx;

architecture rtl of uart_tx is
  constant CPB : positive := clocks_per_bit(CLK_HZ, BAUD);
  type tx_state_t is (IDLE, START_BIT, DATA_BITS, PARITY_BIT_S, STOP_BIT);
  signal state   : tx_state_t := IDLE;
  signal baud_cnt: natural range 0 to CPB - 1 := 0;
  signal bit_idx : natural range 0 to 7 := 0;
  signal shreg   : std_logic_vector(7 downto 0) := (others => '0');
begin
  busy <= '0' when state = IDLE else '1';

  process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        state <= IDLE;
        tx <= '1';
        baud_cnt <= 0;
      else
        case state is
          when IDLE =>
            tx <= '1';
            if start = '1' then
              shreg <= data;
              state <= START_BIT;
              baud_cnt <= 0;
            end if;
          when START_BIT =>
            tx <= '0';
            if baud_cnt = CPB - 1 then
              baud_cnt <= 0;
              bit_idx <= 0;
              state <= DATA_BITS;
            else
              baud_cnt <= baud_cnt + 1;
            end if;
          when DATA_BITS =>
            tx <= shreg(0);
            if baud_cnt = CPB - 1 then
              baud_cnt <= 0;
              shreg <= '0' & shreg(7 downto 1);
              if bit_idx = 7 then
                state <= PARITY_BIT_S when PARITY /= NONE else STOP_BIT;
              else
                bit_idx <= bit_idx + 1;
              end if;
            else
              baud_cnt <= baud_cnt + 1;
            end if;
          when PARITY_BIT_S =>
            tx <= parity_bit(data, PARITY);
            if baud_cnt = CPB - 1 then
              baud_cnt <= 0;
              state <= STOP_BIT;
            else
              baud_cnt <= baud_cnt + 1;
            end if;
          when STOP_BIT =>
            tx <= '1';
            if baud_cnt = CPB - 1 then
              state <= IDLE;
            else
              baud_cnt <= baud_cnt + 1;
            end if;
        end case;
      end if;
    end if;
  end process;
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.uart_pkg.all;

entity uart_rx is
  generic (
    CLK_HZ : positive := 50_000_000;
    BAUD   : positive := 115_200
  );
  port (
    clk   : in  std_logic;
    rst   : in  std_logic;
    rx    : in  std_logic;
    valid : out std_logic;
    data  : out std_logic_vector(7 downto 0);
    frame_error : out std_logic
  );
end entity uart_rx;

architecture rtl of uart_rx is
  constant CPB : positive := clocks_per_bit(CLK_HZ, BAUD);
  type rx_state_t is (IDLE, START_BIT, DATA_BITS, STOP_BIT);
  signal state : rx_state_t;
  signal rx_sync : std_logic_vector(2 downto 0) := (others => '1');
  signal cnt : integer range 0 to CPB;
  signal idx : integer range 0 to 7;
  signal shreg : std_logic_vector(7 downto 0);
  alias rx_s : std_logic is rx_sync(2);
begin
  process (clk)
  begin
    if rising_edge(clk) then
      rx_sync <= rx_sync(1 downto 0) & rx;
      valid <= '0';
      if rst = '1' then
        state <= IDLE;
        frame_error <= '0';
      else
        case state is
          when IDLE =>
            if rx_s = '0' then
              cnt <= CPB / 2;
              state <= START_BIT;
            end if;
          when START_BIT =>
            if cnt = 0 then
              if rx_s = '0' then
                state <= DATA_BITS;
                cnt <= CPB - 1;
                idx <= 0;
              else
                state <= IDLE;
              end if;
            else
              cnt <= cnt - 1;
            end if;
          when DATA_BITS =>
            if cnt = 0 then
              shreg <= rx_s & shreg(shreg'high downto 1);
              cnt <= CPB - 1;
              if idx = shreg'length - 1 then
                state <= STOP_BIT;
              else
                idx <= idx + 1;
              end if;
            else
              cnt <= cnt - 1;
            end if;
          when STOP_BIT =>
            if cnt = 0 then
              frame_error <= not rx_s;
              valid <= rx_s;
              data <= shreg;
              state <= IDLE;
            else
              cnt <= cnt - 1;
            end if;
        end case;
      end if;
    end if;
  end process;
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;

entity uart_loopback is
  port (
    clk, rst : in std_logic;
    send     : in std_logic;
    byte_in  : in std_logic_vector(7 downto 0);
    byte_out : out std_logic_vector(7 downto 0);
    got      : out std_logic
  );
end entity;

architecture structural of uart_loopback is
  signal line_s : std_logic;
  signal busy   : std_logic;
begin
  u_tx : entity work.uart_tx
    generic map (CLK_HZ => 1_000_000, BAUD => 9_600, PARITY => work.uart_pkg.NONE)
    port map (clk => clk, rst => rst, start => send, data => byte_in, busy => busy, tx => line_s);

  u_rx : entity work.uart_rx
    generic map (1_000_000, 9_600)
    port map (clk, rst, line_s, got, byte_out, open);
end architecture;
