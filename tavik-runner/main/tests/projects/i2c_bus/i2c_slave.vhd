library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

-- A behavioural I2C slave holding one register: a write sets it, a read returns it. Open-drain: drives
-- '0' or releases the lines with 'Z'.
entity i2c_slave is
  generic (ADDRESS : std_ulogic_vector(6 downto 0); RESET_VALUE : natural := 0);
  port (scl : inout std_logic; sda : inout std_logic; reg : out natural range 0 to 255);
end entity i2c_slave;

architecture behav of i2c_slave is
  signal value : std_ulogic_vector(7 downto 0) := std_ulogic_vector(to_unsigned(RESET_VALUE, 8));
begin
  scl <= 'Z';
  reg <= to_integer(unsigned(value));

  process
    variable shift : std_ulogic_vector(7 downto 0);
    variable read_mode : boolean;
  begin
    loop
      sda <= 'Z';
      -- start: SDA falls while SCL is high
      wait until falling_edge(sda) and to_x01(scl) = '1';
      for i in 7 downto 0 loop
        wait until rising_edge(scl);
        shift(i) := to_x01(sda);
      end loop;
      if shift(7 downto 1) /= ADDRESS then
        wait until rising_edge(sda) and to_x01(scl) = '1';  -- stop
        next;
      end if;
      read_mode := shift(0) = '1';
      wait until falling_edge(scl);
      sda <= '0';  -- ack
      wait until falling_edge(scl);
      sda <= 'Z';
      if read_mode then
        for i in 7 downto 0 loop
          sda <= '0' when value(i) = '0' else 'Z';
          wait until falling_edge(scl);
        end loop;
        sda <= 'Z';
      else
        for i in 7 downto 0 loop
          wait until rising_edge(scl);
          shift(i) := to_x01(sda);
        end loop;
        wait until falling_edge(scl);
        sda <= '0';
        value <= shift;
        wait until falling_edge(scl);
        sda <= 'Z';
      end if;
      wait until rising_edge(sda) and to_x01(scl) = '1';
    end loop;
  end process;
end architecture behav;

-- A slave that never answers: the master sees no acknowledge.
architecture absent of i2c_slave is
begin
  scl <= 'Z';
  sda <= 'Z';
  reg <= RESET_VALUE;
end architecture absent;
