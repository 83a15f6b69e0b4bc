library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
library periph;
use periph.all;
use work.i2c_bfm_pkg.all;

entity tb_i2c is
end entity tb_i2c;

architecture sim of tb_i2c is
  type addr_array is array (natural range <>) of std_ulogic_vector(6 downto 0);
  constant ADDRS : addr_array := ("1010000", "1010001", "0111100");
  type reg_array is array (ADDRS'range) of natural range 0 to 255;
  signal scl, sda : std_logic := 'Z';
  signal regs : reg_array;

  component i2c_slave is
    generic (ADDRESS : std_ulogic_vector(6 downto 0); RESET_VALUE : natural := 0);
    port (scl : inout std_logic; sda : inout std_logic; reg : out natural range 0 to 255);
  end component;
begin
  scl <= 'H';
  sda <= 'H';

  slaves : for i in ADDRS'range generate
    s : i2c_slave
      generic map (ADDRESS => ADDRS(i), RESET_VALUE => 16 * i + 1)
      port map (scl => scl, sda => sda, reg => regs(i));
  end generate;

  process
    variable acked : boolean;
    variable data : std_ulogic_vector(7 downto 0);
  begin
    wait for 1 us;
    for i in ADDRS'range loop
      i2c_read(scl, sda, ADDRS(i), data, acked);
      report "slave " & to_hstring(ADDRS(i)) & " acked " & boolean'image(acked) & " reads " &
             integer'image(to_integer(unsigned(data)));
    end loop;
    i2c_write(scl, sda, ADDRS(1), x"C3", acked);
    report "write acked " & boolean'image(acked) & ", reg " & integer'image(regs(1));
    i2c_read(scl, sda, ADDRS(1), data, acked);
    report "read back " & to_hstring(data) & ", sda stable for " & time'image(sda'last_event) & " at " &
           time'image(now);
    i2c_write(scl, sda, "1111111", x"00", acked);
    report "nobody at 7F: acked " & boolean'image(acked);
    wait;
  end process;
end architecture sim;
