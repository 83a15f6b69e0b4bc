library ieee;
use ieee.std_logic_1164.all;
use work.uart_pkg.all;

entity uart_tx is
  generic (CLKS_PER_BIT : positive; PARITY : boolean := false);
  port (
    clk     : in  std_ulogic;
    rst     : in  std_ulogic;
    data    : in  byte_t;
    start   : in  std_ulogic;
    busy    : out std_ulogic;
    txd     : out std_ulogic);
end entity uart_tx;

architecture rtl of uart_tx is
  type state_t is (idle, start_bit, data_bits, parity_bit, stop_bit);
  signal state   : state_t := idle;
  signal shreg   : byte_t := (others => '0');
  signal bit_idx : natural range 0 to 7 := 0;
  signal tick    : std_ulogic;
  signal sync    : std_ulogic;
  signal par     : std_ulogic := '0';
begin
  sync <= '1' when state = idle else rst;
  baud : entity work.baud_gen
    generic map (DIVISOR => CLKS_PER_BIT)
    port map (clk => clk, rst => sync, tick => tick);

  busy <= '0' when state = idle else '1';

  process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        state <= idle;
        txd <= '1';
      else
        case state is
          when idle =>
            txd <= '1';
            if start = '1' then
              shreg <= data;
              par <= parity_of(data);
              state <= start_bit;
              txd <= '0';
            end if;
          when start_bit =>
            if tick = '1' then
              txd <= shreg(0);
              bit_idx <= 0;
              state <= data_bits;
            end if;
          when data_bits =>
            if tick = '1' then
              if bit_idx = 7 then
                if PARITY then
                  txd <= par;
                  state <= parity_bit;
                else
                  txd <= '1';
                  state <= stop_bit;
                end if;
              else
                bit_idx <= bit_idx + 1;
                txd <= shreg(bit_idx + 1);
              end if;
            end if;
          when parity_bit =>
            if tick = '1' then
              txd <= '1';
              state <= stop_bit;
            end if;
          when stop_bit =>
            if tick = '1' then
              state <= idle;
            end if;
        end case;
      end if;
    end if;
  end process;
end architecture rtl;
