library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

-- SPI master, mode 0 (CPOL 0, CPHA 0), MSB first; SCLK is clk divided by 2 * HALF_PERIOD_CLKS.
entity spi_master is
  generic (WIDTH : positive := 8; HALF_PERIOD_CLKS : positive := 2);
  port (
    clk     : in  std_ulogic;
    rst     : in  std_ulogic;
    start   : in  std_ulogic;
    tx_word : in  std_ulogic_vector(WIDTH - 1 downto 0);
    rx_word : out std_ulogic_vector(WIDTH - 1 downto 0);
    done    : out std_ulogic;
    sclk    : out std_ulogic;
    mosi    : out std_ulogic;
    miso    : in  std_ulogic;
    cs_n    : out std_ulogic);
end entity spi_master;

architecture rtl of spi_master is
  type state_t is (idle, low_half, high_half, finish);
  signal state    : state_t := idle;
  signal divider  : natural range 0 to HALF_PERIOD_CLKS - 1 := 0;
  signal bits     : natural range 0 to WIDTH := 0;
  signal shift_tx : std_ulogic_vector(WIDTH - 1 downto 0);
  signal shift_rx : std_ulogic_vector(WIDTH - 1 downto 0);
begin
  mosi <= shift_tx(WIDTH - 1);

  process (clk)
  begin
    if rising_edge(clk) then
      done <= '0';
      if rst = '1' then
        state <= idle;
        sclk <= '0';
        cs_n <= '1';
      else
        case state is
          when idle =>
            sclk <= '0';
            if start = '1' then
              shift_tx <= tx_word;
              cs_n <= '0';
              bits <= 0;
              divider <= 0;
              state <= low_half;
            end if;
          when low_half =>
            if divider = HALF_PERIOD_CLKS - 1 then
              divider <= 0;
              sclk <= '1';
              shift_rx <= shift_rx(WIDTH - 2 downto 0) & miso;
              bits <= bits + 1;
              state <= high_half;
            else
              divider <= divider + 1;
            end if;
          when high_half =>
            if divider = HALF_PERIOD_CLKS - 1 then
              divider <= 0;
              sclk <= '0';
              if bits = WIDTH then
                state <= finish;
              else
                shift_tx <= shift_tx(WIDTH - 2 downto 0) & '0';
                state <= low_half;
              end if;
            else
              divider <= divider + 1;
            end if;
          when finish =>
            cs_n <= '1';
            rx_word <= shift_rx;
            done <= '1';
            state <= idle;
        end case;
      end if;
    end if;
  end process;
end architecture rtl;
