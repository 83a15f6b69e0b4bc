library ieee;
use ieee.std_logic_1164.all;

package spi_tb_pkg is
  procedure spi_transfer(signal clk : in std_ulogic; signal start : out std_ulogic;
                         signal tx_word : out std_ulogic_vector; signal done : in std_ulogic;
                         signal rx_word : in std_ulogic_vector; word : in std_ulogic_vector;
                         variable answer : out std_ulogic_vector);
end package spi_tb_pkg;

package body spi_tb_pkg is
  procedure spi_transfer(signal clk : in std_ulogic; signal start : out std_ulogic;
                         signal tx_word : out std_ulogic_vector; signal done : in std_ulogic;
                         signal rx_word : in std_ulogic_vector; word : in std_ulogic_vector;
                         variable answer : out std_ulogic_vector) is
  begin
    wait until rising_edge(clk);
    tx_word <= word;
    start <= '1';
    wait until rising_edge(clk);
    start <= '0';
    wait until rising_edge(clk) and done = '1';
    answer := rx_word;
  end procedure;
end package body spi_tb_pkg;
