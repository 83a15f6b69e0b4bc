library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;
use ieee.std_logic_unsigned.all;

entity spi_master is
  generic (div : integer := 2);
  port (
    clk, rst : in std_logic;
    start    : in std_logic;
    tx_data  : in std_logic_vector(7 downto 0);
    rx_data  : out std_logic_vector(7 downto 0);
    busy     : buffer std_logic;
    sclk     : buffer std_logic;
    mosi     : out std_logic;
    miso     : in std_logic;
    cs_n     : out std_logic
  );
end entity;

architecture rtl of spi_master is
  type st_t is (idle, shift_low, shift_high, finish);
  signal st : st_t;
  signal sh_tx, sh_rx : std_logic_vector(7 downto 0);
  signal bitn : std_logic_vector(2 downto 0);
  signal divcnt : integer range 0 to div - 1;
begin
  process (clk, rst)
  begin
    if rst = '1' then
      st <= idle;
      busy <= '0';
      sclk <= '0';
      cs_n <= '1';
      mosi <= '0';
      divcnt <= 0;
      bitn <= (others => '0');
    elsif clk'event and clk = '1' then
      case st is
        when idle =>
          if start = '1' then
            sh_tx <= tx_data;
            busy <= '1';
            cs_n <= '0';
            bitn <= "111";
            st <= shift_low;
            divcnt <= 0;
          end if;
        when shift_low =>
          mosi <= sh_tx(7);
          if divcnt = div - 1 then
            divcnt <= 0;
            sclk <= '1';
            sh_rx <= sh_rx(6 downto 0) & miso;
            st <= shift_high;
          else
            divcnt <= divcnt + 1;
          end if;
        when shift_high =>
          if divcnt = div - 1 then
            divcnt <= 0;
            sclk <= '0';
            sh_tx <= sh_tx(6 downto 0) & '0';
            if bitn = 0 then
              st <= finish;
            else
              bitn <= bitn - 1;
              st <= shift_low;
            end if;
          else
            divcnt <= divcnt + 1;
          end if;
        when finish =>
          rx_data <= sh_rx;
          cs_n <= '1';
          busy <= '0';
          st <= idle;
      end case;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity spi_slave_model is
  port (sclk, cs_n, mosi : in std_logic; miso : out std_logic);
end entity;

architecture behav of spi_slave_model is
  signal shreg : std_logic_vector(7 downto 0) := x"C3";
begin
  miso <= shreg(7) when cs_n = '0' else 'Z';
  process (sclk, cs_n)
  begin
    if cs_n = '0' and sclk'event and sclk = '0' then
      shreg <= shreg(6 downto 0) & mosi;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;
use ieee.std_logic_unsigned.all;
use ieee.std_logic_textio.all;
use std.textio.all;

entity tb is
end entity;

architecture sim of tb is
  component spi_master
    generic (div : integer := 2);
    port (clk, rst, start : in std_logic; tx_data : in std_logic_vector(7 downto 0);
          rx_data : out std_logic_vector(7 downto 0); busy, sclk : buffer std_logic; mosi : out std_logic;
          miso : in std_logic; cs_n : out std_logic);
  end component;
  component spi_slave_model
    port (sclk, cs_n, mosi : in std_logic; miso : out std_logic);
  end component;
  signal clk, rst, start, busy, sclk, mosi, miso, cs_n : std_logic := '0';
  signal tx, rx : std_logic_vector(7 downto 0);
  signal stop : boolean := false;
begin
  clk <= not clk after 5 ns when not stop;
  m : spi_master generic map (div => 3)
    port map (clk, rst, start, tx, rx, busy, sclk, mosi, miso, cs_n);
  s : spi_slave_model port map (sclk, cs_n, mosi, miso);

  process
    variable l : line;
    type bytes_t is array (natural range <>) of integer;
    constant bytes : bytes_t := (16#5A#, 16#01#, 16#FF#, 16#80#);
  begin
    rst <= '1';
    wait for 15 ns;
    rst <= '0';
    for i in bytes'range loop
      wait until clk'event and clk = '1';
      tx <= conv_std_logic_vector(bytes(i), 8);
      start <= '1';
      wait until clk'event and clk = '1';
      start <= '0';
      wait until clk'event and clk = '1' and busy = '0';
      write(l, now, right, 10);
      write(l, string'(" sent "));
      hwrite(l, tx);
      write(l, string'(" got "));
      hwrite(l, rx);
      write(l, string'(" bits "));
      write(l, rx);
      writeline(output, l);
    end loop;
    stop <= true;
    wait;
  end process;
end architecture;
