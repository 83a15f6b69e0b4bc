library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.uart_pkg.all;

-- The bus side: a TX FIFO feeding the transmitter, an RX FIFO filled by the receiver; CTRL bit 0 loops
-- the transmitter back to the receiver; reading DATA pops the RX FIFO.
entity uart_regs is
  generic (CLK_HZ : positive; BAUD : positive; PARITY : parity_t := PARITY_EVEN; FIFO_DEPTH : positive := 4);
  port (
    clk, rst : in std_logic;
    req      : in bus_req_t;
    rdata    : out byte_t;
    irq      : out std_logic;
    txd      : out std_logic;
    rxd      : in std_logic);
end entity;

architecture rtl of uart_regs is
  constant DIV : positive := divisor(CLK_HZ, BAUD);
  signal tx_dout, rx_dout, rx_byte : byte_t;
  signal tx_full, tx_empty, rx_full, rx_empty : std_logic;
  signal tx_pop, rx_push, rx_pop, tx_push, tx_start, tx_busy, rx_valid, rx_err : std_logic;
  signal ctrl, scratch : byte_t := (others => '0');
  signal sticky_err : std_logic := '0';
  signal line_out, line_in : std_logic;
  signal tx_level, rx_level : natural;
begin
  assert DIV >= 4 report "baud rate too high for the clock" severity failure;

  tx_push <= '1' when req.we = '1' and req.addr = REG_DATA else '0';
  rx_pop <= '1' when req.re = '1' and req.addr = REG_DATA else '0';

  tx_fifo : entity work.sync_fifo
    generic map (WIDTH => 8, DEPTH => FIFO_DEPTH)
    port map (clk, rst, tx_push, req.wdata, tx_pop, tx_dout, tx_full, tx_empty, tx_level);
  rx_fifo : entity work.sync_fifo
    generic map (WIDTH => 8, DEPTH => FIFO_DEPTH)
    port map (clk, rst, rx_push, rx_byte, rx_pop, rx_dout, rx_full, rx_empty, rx_level);

  tx_start <= not tx_empty and not tx_busy and not tx_pop;
  pop_reg : process (clk)
  begin
    if rising_edge(clk) then
      tx_pop <= tx_start and not rst;
    end if;
  end process;

  tx : entity work.uart_tx
    generic map (DIV => DIV, PARITY => PARITY)
    port map (clk => clk, rst => rst, start => tx_start, data => tx_dout, busy => tx_busy, txd => line_out);
  line_in <= line_out when ctrl(0) = '1' else rxd;
  txd <= line_out;
  rx : entity work.uart_rx
    generic map (DIV => DIV, PARITY => PARITY)
    port map (clk => clk, rst => rst, rxd => line_in, valid => rx_valid, data => rx_byte, error => rx_err);
  rx_push <= rx_valid;

  process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        ctrl <= (others => '0');
        sticky_err <= '0';
      else
        if rx_valid = '1' and rx_err = '1' then
          sticky_err <= '1';
        end if;
        if req.we = '1' then
          case to_integer(req.addr) is
            when REG_CTRL => ctrl <= req.wdata;
            when REG_SCRATCH => scratch <= req.wdata;
            when REG_STATUS => sticky_err <= '0';
            when others => null;
          end case;
        end if;
      end if;
    end if;
  end process;

  with to_integer(req.addr) select rdata <=
    rx_dout when REG_DATA,
    (ST_TX_FULL => tx_full, ST_RX_EMPTY => rx_empty, ST_RX_ERROR => sticky_err, ST_TX_BUSY => tx_busy,
     others => '0') when REG_STATUS,
    ctrl when REG_CTRL,
    scratch when others;

  irq <= ctrl(1) and not rx_empty;
end architecture;
