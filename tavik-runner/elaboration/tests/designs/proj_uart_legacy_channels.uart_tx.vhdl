library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_unsigned.all;
use work.oc_pkg.all;

entity uart_tx is
  generic (CLKS_PER_BIT : integer := 4);
  port (
    clk, rst : in  std_logic;
    start    : in  std_logic;
    data     : in  std_logic_vector(BYTE_W - 1 downto 0);
    busy     : out std_logic;
    txd      : out std_logic);
end uart_tx;

architecture rtl of uart_tx is
  type state_type is (IDLE, START_BIT, DATA_BITS, STOP_BIT);
  signal state   : state_type;
  signal baud    : std_logic_vector(log2(CLKS_PER_BIT) downto 0);
  signal bit_cnt : std_logic_vector(2 downto 0);
  signal shreg   : std_logic_vector(BYTE_W - 1 downto 0);
begin
  process (clk, rst)
  begin
    if rst = '1' then
      state   <= IDLE;
      baud    <= (others => '0');
      bit_cnt <= (others => '0');
      shreg   <= (others => '0');
      txd     <= '1';
    elsif clk'event and clk = '1' then
      case state is
        when IDLE =>
          txd <= '1';
          if start = '1' then
            shreg <= data;
            state <= START_BIT;
            baud  <= (others => '0');
          end if;
        when START_BIT =>
          txd <= '0';
          if conv_integer(baud) = CLKS_PER_BIT - 1 then
            baud    <= (others => '0');
            bit_cnt <= "000";
            state   <= DATA_BITS;
          else
            baud <= baud + 1;
          end if;
        when DATA_BITS =>
          txd <= shreg(0);
          if conv_integer(baud) = CLKS_PER_BIT - 1 then
            baud  <= (others => '0');
            shreg <= '0' & shreg(BYTE_W - 1 downto 1);
            if bit_cnt = "111" then
              state <= STOP_BIT;
            else
              bit_cnt <= bit_cnt + "001";
            end if;
          else
            baud <= baud + 1;
          end if;
        when STOP_BIT =>
          txd <= '1';
          if conv_integer(baud) = CLKS_PER_BIT - 1 then
            baud  <= (others => '0');
            state <= IDLE;
          else
            baud <= baud + 1;
          end if;
      end case;
    end if;
  end process;

  busy <= '0' when state = IDLE else '1';
end rtl;
