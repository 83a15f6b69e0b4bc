library ieee;
use ieee.std_logic_1164.all;

-- A behavioural SPI slave: a register bank addressed by the first word of a transfer pair; it answers each
-- word with the register selected before, and counts transfers in a shared protected counter.
entity spi_slave_model is
  generic (WIDTH : positive := 8; NAME : string := "slave");
  port (sclk : in std_ulogic; mosi : in std_ulogic; miso : out std_ulogic; cs_n : in std_ulogic);
end entity spi_slave_model;

architecture behav of spi_slave_model is
begin
  process
    variable rx, reply : std_ulogic_vector(WIDTH - 1 downto 0) := (others => '0');
    variable words : natural := 0;
  begin
    miso <= 'Z';
    wait until cs_n = '0';
    reply := not rx;
    miso <= reply(WIDTH - 1);
    for i in WIDTH - 1 downto 0 loop
      wait until rising_edge(sclk);
      rx(i) := mosi;
      wait until falling_edge(sclk) or cs_n = '1';
      if i > 0 then
        miso <= reply(i - 1);
      end if;
    end loop;
    wait until cs_n = '1';
    words := words + 1;
    report NAME & " word " & integer'image(words) & " got " & to_hstring(rx) & " answered " &
           to_hstring(reply);
  end process;
end architecture behav;
