library ieee;
use ieee.std_logic_1164.all;

package i2c_pkg is
  type i2c_bus_t is record
    scl : std_logic;
    sda : std_logic;
  end record;
  constant I2C_RELEASED : i2c_bus_t := (scl => 'Z', sda => 'Z');
  procedure i2c_start(signal b : inout i2c_bus_t; t : time);
  procedure i2c_stop(signal b : inout i2c_bus_t; t : time);
  procedure i2c_write_byte(signal b : inout i2c_bus_t; t : time; v : std_logic_vector(7 downto 0); ack : out boolean);
end package;

package body i2c_pkg is
  procedure i2c_start(signal b : inout i2c_bus_t; t : time) is
  begin
    b.sda <= 'Z'; b.scl <= 'Z';
    wait for t;
    b.sda <= '0';
    wait for t;
    b.scl <= '0';
    wait for t;
  end procedure;

  procedure i2c_stop(signal b : inout i2c_bus_t; t : time) is
  begin
    b.sda <= '0';
    wait for t;
    b.scl <= 'Z';
    wait for t;
    b.sda <= 'Z';
    wait for t;
  end procedure;

  procedure i2c_write_byte(signal b : inout i2c_bus_t; t : time; v : std_logic_vector(7 downto 0); ack : out boolean) is
  begin
    for i in 7 downto 0 loop
      b.sda <= '0' when v(i) = '0' else 'Z';
      wait for t;
      b.scl <= 'Z';
      wait for t;
      b.scl <= '0';
      wait for t;
    end loop;
    b.sda <= 'Z';
    wait for t;
    b.scl <= 'Z';
    wait for t;
    ack := to_x01(b.sda) = '0';
    b.scl <= '0';
    wait for t;
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.i2c_pkg.all;

entity i2c_target is
  generic (ADDR : std_logic_vector(6 downto 0));
  port (b : inout i2c_bus_t; last : out std_logic_vector(7 downto 0));
end entity;

architecture beh of i2c_target is
begin
  b.scl <= 'Z';
  process
    variable sh : std_logic_vector(7 downto 0);
    variable n : natural;
  begin
    b.sda <= 'Z';
    wait until falling_edge(b.sda) and to_x01(b.scl) = '1';
    loop
      n := 0;
      for i in 7 downto 0 loop
        wait until rising_edge(b.scl) or (b.scl = 'H' and b.scl'event);
        sh(i) := to_x01(b.sda);
      end loop;
      wait until to_x01(b.scl) = '0';
      if sh(7 downto 1) = ADDR or n > 0 then
        b.sda <= '0';
        wait until to_x01(b.scl) = '1';
        wait until to_x01(b.scl) = '0';
        b.sda <= 'Z';
        last <= sh;
        report b'path_name & " acked " & to_hstring(sh);
      else
        report b'path_name & " ignores " & to_hstring(sh);
        exit;
      end if;
    end loop;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use work.i2c_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  signal bus_i : i2c_bus_t := I2C_RELEASED;
  signal last1, last2 : std_logic_vector(7 downto 0);
begin
  bus_i <= (scl => 'H', sda => 'H');
  t1 : entity work.i2c_target generic map (ADDR => "1010000") port map (bus_i, last1);
  t2 : entity work.i2c_target generic map (ADDR => "0110011") port map (bus_i, last2);

  process
    variable ack : boolean;
  begin
    wait for 10 ns;
    i2c_start(bus_i, 5 ns);
    i2c_write_byte(bus_i, 5 ns, "10100000", ack);
    report "addr ack " & boolean'image(ack) & " scl " & std_logic'image(bus_i.scl) & " sda " & std_logic'image(bus_i.sda);
    i2c_write_byte(bus_i, 5 ns, x"5C", ack);
    report "data ack " & boolean'image(ack);
    i2c_stop(bus_i, 5 ns);
    report "stopped at " & time'image(now) & " last1 " & to_string(last1) & " last2 " & to_string(last2)
      & " bus " & std_logic'image(bus_i.scl) & std_logic'image(bus_i.sda);
    wait;
  end process;
end architecture;
