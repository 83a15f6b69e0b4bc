library ieee;
use ieee.std_logic_1164.all;
use work.uart_pkg.all;

entity uart_rx is
  generic (CLKS_PER_BIT : positive; PARITY : boolean := false);
  port (
    clk        : in  std_ulogic;
    rst        : in  std_ulogic;
    rxd        : in  std_ulogic;
    data       : out byte_t;
    valid      : out std_ulogic;
    parity_err : out std_ulogic;
    frame_err  : out std_ulogic);
end entity uart_rx;

architecture rtl of uart_rx is
  type state_t is (idle, start_bit, data_bits, parity_bit, stop_bit);
  signal state   : state_t := idle;
  signal count   : natural range 0 to CLKS_PER_BIT - 1 := 0;
  signal bit_idx : natural range 0 to 7 := 0;
  signal shreg   : byte_t := (others => '0');
  signal rx_meta, rx_sync : std_ulogic := '1';
begin
  process (clk)
  begin
    if rising_edge(clk) then
      rx_meta <= rxd;
      rx_sync <= rx_meta;
      valid <= '0';
      if rst = '1' then
        state <= idle;
        parity_err <= '0';
        frame_err <= '0';
      else
        case state is
          when idle =>
            if rx_sync = '0' then
              count <= 0;
              state <= start_bit;
            end if;
          when start_bit =>
            if count = CLKS_PER_BIT / 2 then
              if rx_sync = '0' then
                count <= 0;
                bit_idx <= 0;
                state <= data_bits;
              else
                state <= idle;
              end if;
            else
              count <= count + 1;
            end if;
          when data_bits =>
            if count = CLKS_PER_BIT - 1 then
              count <= 0;
              shreg <= rx_sync & shreg(7 downto 1);
              if bit_idx = 7 then
                state <= parity_bit when PARITY else stop_bit;
              else
                bit_idx <= bit_idx + 1;
              end if;
            else
              count <= count + 1;
            end if;
          when parity_bit =>
            if count = CLKS_PER_BIT - 1 then
              count <= 0;
              parity_err <= rx_sync xor parity_of(shreg);
              state <= stop_bit;
            else
              count <= count + 1;
            end if;
          when stop_bit =>
            if count = CLKS_PER_BIT - 1 then
              count <= 0;
              frame_err <= not rx_sync;
              data <= shreg;
              valid <= '1';
              state <= idle;
            else
              count <= count + 1;
            end if;
        end case;
      end if;
    end if;
  end process;
end architecture rtl;
