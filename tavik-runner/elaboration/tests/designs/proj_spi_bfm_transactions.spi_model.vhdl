library ieee;
use ieee.std_logic_1164.all;
library spi_core;
use spi_core.spi_pkg.all;
use work.spi_txn_pkg.all;

-- A slave in any mode that answers each word with the word it received before.
entity spi_echo_model is
  generic (FIRST_REPLY : word_t := x"C0DE");
  port (
    sclk     : in  std_logic;
    cs_n     : in  std_logic;
    mosi     : in  std_logic;
    miso     : out std_logic;
    mode     : in  spi_mode_t;
    received : out natural := 0
  );
end entity;

architecture behav of spi_echo_model is
begin
  process
    variable reply : word_t := FIRST_REPLY;
    variable rx    : word_t;
    variable idle  : std_logic;
    variable n     : natural := 0;
  begin
    miso <= 'Z';
    wait until cs_n = '0';
    idle := cpol(mode);
    assert sclk = idle report "spi_echo_model: clock not idle at select" severity error;
    for i in WORD_W - 1 downto 0 loop
      if cpha(mode) = '0' then
        miso <= reply(i);
        wait until sclk = not idle;
        rx(i) := mosi;
        if i > 0 then
          wait until sclk = idle;
        end if;
      else
        wait until sclk = not idle;
        miso <= reply(i);
        wait until sclk = idle;
        rx(i) := mosi;
      end if;
    end loop;
    wait until cs_n = '1';
    reply := rx;
    n := n + 1;
    received <= n;
  end process;
end architecture;
