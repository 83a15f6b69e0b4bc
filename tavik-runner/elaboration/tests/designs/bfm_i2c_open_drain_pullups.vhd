-- An open-drain two-wire bus: master and slave procedures in a package drive 'Z' or '0' on inout record
-- ports, the bench pulls both lines up with 'H', and each side reads the resolved level through to_x01.
library ieee;
use ieee.std_logic_1164.all;

package twi_pkg is
  type twi_bus is record
    scl : std_logic;
    sda : std_logic;
  end record;
  constant TWI_RELEASED : twi_bus := (scl => 'Z', sda => 'Z');
  procedure drive_bit(signal bus_io : inout twi_bus; value : std_logic; constant half : time);
  procedure start_cond(signal bus_io : inout twi_bus; constant half : time);
  procedure stop_cond(signal bus_io : inout twi_bus; constant half : time);
  procedure send_byte(signal bus_io : inout twi_bus; data : std_logic_vector(7 downto 0);
                      constant half : time; variable acked : out boolean);
end package;

package body twi_pkg is
  procedure drive_bit(signal bus_io : inout twi_bus; value : std_logic; constant half : time) is
  begin
    bus_io.scl <= '0';
    if value = '0' then
      bus_io.sda <= '0';
    else
      bus_io.sda <= 'Z';
    end if;
    wait for half;
    bus_io.scl <= 'Z';
    wait for half;
  end procedure;

  procedure start_cond(signal bus_io : inout twi_bus; constant half : time) is
  begin
    bus_io <= TWI_RELEASED;
    wait for half;
    bus_io.sda <= '0';
    wait for half;
  end procedure;

  procedure stop_cond(signal bus_io : inout twi_bus; constant half : time) is
  begin
    bus_io.scl <= '0';
    bus_io.sda <= '0';
    wait for half;
    bus_io.scl <= 'Z';
    wait for half;
    bus_io.sda <= 'Z';
    wait for half;
  end procedure;

  procedure send_byte(signal bus_io : inout twi_bus; data : std_logic_vector(7 downto 0);
                      constant half : time; variable acked : out boolean) is
  begin
    for i in 7 downto 0 loop
      drive_bit(bus_io, data(i), half);
    end loop;
    bus_io.scl <= '0';
    bus_io.sda <= 'Z';
    wait for half;
    bus_io.scl <= 'Z';
    wait for half / 2;
    acked := to_x01(bus_io.sda) = '0';
    wait for half / 2;
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use work.twi_pkg.all;

entity twi_slave is
  generic (ADDRESS : std_logic_vector(6 downto 0));
  port (bus_io : inout twi_bus; seen : out std_logic_vector(7 downto 0));
end entity;

architecture model of twi_slave is
begin
  bus_io.scl <= 'Z';
  process
    variable shift : std_logic_vector(7 downto 0);
  begin
    bus_io.sda <= 'Z';
    wait until to_x01(bus_io.sda) = '0' and to_x01(bus_io.scl) = '1';
    for i in 7 downto 0 loop
      wait until rising_edge(bus_io.scl);
      shift(i) := to_x01(bus_io.sda);
    end loop;
    seen <= shift;
    wait until falling_edge(bus_io.scl);
    if shift(7 downto 1) = ADDRESS then
      bus_io.sda <= '0';
    end if;
    wait until falling_edge(bus_io.scl);
    bus_io.sda <= 'Z';
    wait until to_x01(bus_io.sda) = '1' and to_x01(bus_io.scl) = '1' for 1 us;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use work.twi_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  signal bus_s : twi_bus;
  signal seen : std_logic_vector(7 downto 0);
begin
  bus_s.scl <= 'H';
  bus_s.sda <= 'H';
  dut : entity work.twi_slave generic map (ADDRESS => "1010010") port map (bus_io => bus_s, seen => seen);

  master : process
    variable acked : boolean;
    constant HALF : time := 50 ns;
    type byte_list is array (natural range <>) of std_logic_vector(7 downto 0);
    constant BYTES : byte_list := (x"A4", x"A5", x"3C");
  begin
    bus_s <= TWI_RELEASED;
    wait for 10 ns;
    report "idle lines: scl=" & std_logic'image(bus_s.scl) & " sda=" & std_logic'image(bus_s.sda);
    for k in BYTES'range loop
      start_cond(bus_s, HALF);
      send_byte(bus_s, BYTES(k), HALF, acked);
      report "byte " & to_hstring(BYTES(k)) & " seen " & to_hstring(seen) & " acked=" & boolean'image(acked);
      stop_cond(bus_s, HALF);
    end loop;
    bus_s.sda <= '1';
    wait for 1 ns;
    report "master drives '1' against pull-up: sda=" & std_logic'image(bus_s.sda);
    bus_s.sda <= 'L';
    wait for 1 ns;
    report "'L' against 'H': sda=" & std_logic'image(bus_s.sda);
    std.env.stop;
  end process;
end architecture;
