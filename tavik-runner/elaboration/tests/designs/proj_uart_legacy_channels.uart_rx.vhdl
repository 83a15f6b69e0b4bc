library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;
use ieee.std_logic_unsigned.all;
use work.oc_pkg.all;

entity uart_rx is
  generic (CLKS_PER_BIT : integer := 4);
  port (
    clk, rst : in  std_logic;
    rxd      : in  std_logic;
    valid    : out std_logic;
    data     : out std_logic_vector(BYTE_W - 1 downto 0));
end uart_rx;

architecture rtl of uart_rx is
  signal sampling : std_logic;
  signal baud     : integer range 0 to CLKS_PER_BIT - 1;
  signal bit_cnt  : integer range 0 to 9;
  signal shreg    : std_logic_vector(BYTE_W - 1 downto 0);
  signal rxd_q    : std_logic_vector(1 downto 0);
begin
  process (clk, rst)
  begin
    if rst = '1' then
      sampling <= '0';
      baud     <= 0;
      bit_cnt  <= 0;
      valid    <= '0';
      shreg    <= (others => '0');
      data     <= (others => '0');
      rxd_q    <= "11";
    elsif rising_edge(clk) then
      rxd_q <= rxd_q(0) & rxd;
      valid <= '0';
      if sampling = '0' then
        if rxd_q(1) = '0' then
          sampling <= '1';
          baud     <= CLKS_PER_BIT / 2;
          bit_cnt  <= 0;
        end if;
      elsif baud = CLKS_PER_BIT - 1 then
        baud <= 0;
        if bit_cnt = 9 then
          sampling <= '0';
          if rxd_q(1) = '1' then
            valid <= '1';
            data  <= shreg;
          end if;
        else
          if bit_cnt > 0 then
            shreg <= rxd_q(1) & shreg(BYTE_W - 1 downto 1);
          end if;
          bit_cnt <= bit_cnt + 1;
        end if;
      else
        baud <= baud + 1;
      end if;
    end if;
  end process;
end rtl;
