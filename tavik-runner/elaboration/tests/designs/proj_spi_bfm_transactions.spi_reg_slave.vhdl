library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.spi_pkg.all;

-- A register slave clocked by the serial clock (modes 0 and 3): a command byte (bit 7 writes, bits 1..0
-- address) then a data byte; the first byte returns the status, the second the register read.
entity spi_reg_slave is
  generic (RESET_VALUES : std_logic_vector(31 downto 0) := x"00000000");
  port (
    sclk : in  std_logic;
    cs_n : in  std_logic;
    mosi : in  std_logic;
    miso : out std_logic;
    regs : out std_logic_vector(31 downto 0)
  );
end entity;

architecture rtl of spi_reg_slave is
  type reg_file_t is array (0 to 3) of std_logic_vector(7 downto 0);

  function init return reg_file_t is
    variable r : reg_file_t;
  begin
    for i in r'range loop
      r(i) := RESET_VALUES(8 * i + 7 downto 8 * i);
    end loop;
    return r;
  end function;

  signal reg_file : reg_file_t := init;
  signal count    : natural range 0 to 16 := 0;
  signal rx_sh    : std_logic_vector(7 downto 0);
  signal tx_sh    : std_logic_vector(7 downto 0);
  signal cmd      : std_logic_vector(7 downto 0);
  signal miso_r   : std_logic := '0';
begin
  miso <= miso_r when cs_n = '0' else 'Z';

  gen_regs : for i in 0 to 3 generate
    regs(8 * i + 7 downto 8 * i) <= reg_file(i);
  end generate;

  capture : process (sclk, cs_n)
    variable word : std_logic_vector(7 downto 0);
  begin
    if cs_n = '1' then
      count <= 0;
    elsif rising_edge(sclk) then
      word := rx_sh(6 downto 0) & mosi;
      rx_sh <= word;
      count <= count + 1;
      if count = 7 then
        cmd <= word;
      elsif count = 15 and cmd(7) = CMD_WRITE then
        reg_file(to_integer(unsigned(cmd(1 downto 0)))) <= word;
      end if;
    end if;
  end process;

  shift_out : process (sclk, cs_n)
  begin
    if falling_edge(cs_n) then
      miso_r <= SLAVE_STATUS(7);
      tx_sh  <= SLAVE_STATUS(6 downto 0) & '0';
    elsif falling_edge(sclk) and cs_n = '0' and count > 0 then
      if count = 8 then
        miso_r <= reg_file(to_integer(unsigned(cmd(1 downto 0))))(7);
        tx_sh  <= reg_file(to_integer(unsigned(cmd(1 downto 0))))(6 downto 0) & '0';
      else
        miso_r <= tx_sh(7);
        tx_sh  <= tx_sh(6 downto 0) & '0';
      end if;
    end if;
  end process;
end architecture;
