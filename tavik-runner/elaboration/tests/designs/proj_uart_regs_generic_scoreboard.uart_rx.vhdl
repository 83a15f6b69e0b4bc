library ieee;
use ieee.std_logic_1164.all;
use work.uart_pkg.all;

-- Samples each bit in its middle; a bad stop or parity bit flags the byte.
entity uart_rx is
  generic (DIV : positive; PARITY : parity_t := PARITY_NONE);
  port (
    clk, rst : in std_logic;
    rxd      : in std_logic;
    valid    : out std_logic;
    data     : out byte_t;
    error    : out std_logic);
end entity;

architecture rtl of uart_rx is
  type state_t is (IDLE, START_BIT, DATA_BITS, PARITY_BIT, STOP_BIT);
  signal state : state_t := IDLE;
  signal tick : natural range 0 to DIV - 1 := 0;
  signal index : natural range 0 to 7 := 0;
  signal shift : byte_t := (others => '0');
  signal par_bad : boolean := false;
  signal rxd_sync : std_logic_vector(1 downto 0) := "11";
begin
  process (clk)
    alias rx is rxd_sync(1);
  begin
    if rising_edge(clk) then
      rxd_sync <= rxd_sync(0) & rxd;
      valid <= '0';
      if rst = '1' then
        state <= IDLE;
      else
        case state is
          when IDLE =>
            if rx = '0' then
              state <= START_BIT;
              tick <= 0;
            end if;
          when START_BIT =>
            if tick = DIV / 2 - 1 then
              tick <= 0;
              if rx = '0' then
                state <= DATA_BITS;
                index <= 0;
              else
                state <= IDLE;
              end if;
            else
              tick <= tick + 1;
            end if;
          when DATA_BITS =>
            if tick = DIV - 1 then
              tick <= 0;
              shift <= rx & shift(7 downto 1);
              if index = 7 then
                state <= PARITY_BIT when PARITY /= PARITY_NONE else STOP_BIT;
              else
                index <= index + 1;
              end if;
            else
              tick <= tick + 1;
            end if;
          when PARITY_BIT =>
            if tick = DIV - 1 then
              tick <= 0;
              par_bad <= rx /= parity_bit(shift, PARITY);
              state <= STOP_BIT;
            else
              tick <= tick + 1;
            end if;
          when STOP_BIT =>
            if tick = DIV - 1 then
              tick <= 0;
              data <= shift;
              valid <= '1';
              error <= '1' when rx /= '1' or par_bad else '0';
              par_bad <= false;
              state <= IDLE;
            else
              tick <= tick + 1;
            end if;
        end case;
      end if;
    end if;
  end process;
end architecture;
