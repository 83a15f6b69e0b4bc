library ieee;
use ieee.std_logic_1164.all;
library spi_lib;
use work.spi_tb_pkg.all;

entity tb_spi is
end entity tb_spi;

architecture sim of tb_spi is
  signal clk, rst, start, done : std_ulogic := '0';
  signal tx_word, rx_word : std_ulogic_vector(11 downto 0);
  signal sclk, mosi, cs_n : std_ulogic;
  signal miso : std_logic;
  signal finished : boolean := false;
begin
  clk <= not clk after 10 ns when not finished;
  rst <= '1', '0' after 25 ns;

  master : entity spi_lib.spi_master
    generic map (WIDTH => 12, HALF_PERIOD_CLKS => 3)
    port map (clk, rst, start, tx_word, rx_word, done, sclk, mosi, miso, cs_n);

  slave : entity work.spi_slave_model
    generic map (WIDTH => 12, NAME => "adc")
    port map (sclk => sclk, mosi => mosi, miso => miso, cs_n => cs_n);

  miso <= 'H';

  process
    type words_t is array (natural range <>) of std_ulogic_vector(11 downto 0);
    constant WORDS : words_t := (x"A5C", x"0F0", x"FFF", x"123");
    variable answer : std_ulogic_vector(11 downto 0);
  begin
    wait until rst = '0';
    for i in WORDS'range loop
      spi_transfer(clk, start, tx_word, done, rx_word, WORDS(i), answer);
      if i > 0 then
        assert answer = not WORDS(i - 1)
          report "answer " & to_hstring(answer) & " expected " & to_hstring(not WORDS(i - 1)) severity error;
      end if;
      report "master got " & to_hstring(answer) & " at " & to_string(now, ns);
    end loop;
    finished <= true;
    wait;
  end process;
end architecture sim;
