library ieee;
use ieee.std_logic_1164.all;

package i2c_bfm_pkg is
  constant T_HALF : time := 1.25 us;
  procedure i2c_write(signal scl, sda : inout std_logic; addr : std_ulogic_vector(6 downto 0);
                      data : std_ulogic_vector(7 downto 0); variable acked : out boolean);
  procedure i2c_read(signal scl, sda : inout std_logic; addr : std_ulogic_vector(6 downto 0);
                     variable data : out std_ulogic_vector(7 downto 0); variable acked : out boolean);
end package i2c_bfm_pkg;

package body i2c_bfm_pkg is
  procedure start(signal scl, sda : inout std_logic) is
  begin
    sda <= 'Z';
    scl <= 'Z';
    wait for T_HALF;
    sda <= '0';
    wait for T_HALF;
    scl <= '0';
  end procedure;

  procedure stop(signal scl, sda : inout std_logic) is
  begin
    sda <= '0';
    wait for T_HALF;
    scl <= 'Z';
    wait for T_HALF;
    sda <= 'Z';
    wait for T_HALF;
  end procedure;

  procedure send_byte(signal scl, sda : inout std_logic; b : std_ulogic_vector(7 downto 0);
                      variable acked : out boolean) is
  begin
    for i in 7 downto 0 loop
      sda <= '0' when b(i) = '0' else 'Z';
      wait for T_HALF;
      scl <= 'Z';
      wait for T_HALF;
      scl <= '0';
    end loop;
    sda <= 'Z';
    wait for T_HALF;
    scl <= 'Z';
    wait for T_HALF / 2;
    acked := to_x01(sda) = '0';
    wait for T_HALF / 2;
    scl <= '0';
  end procedure;

  procedure i2c_write(signal scl, sda : inout std_logic; addr : std_ulogic_vector(6 downto 0);
                      data : std_ulogic_vector(7 downto 0); variable acked : out boolean) is
    variable a1, a2 : boolean;
  begin
    start(scl, sda);
    send_byte(scl, sda, addr & '0', a1);
    if a1 then
      send_byte(scl, sda, data, a2);
    end if;
    stop(scl, sda);
    acked := a1 and a2;
  end procedure;

  procedure i2c_read(signal scl, sda : inout std_logic; addr : std_ulogic_vector(6 downto 0);
                     variable data : out std_ulogic_vector(7 downto 0); variable acked : out boolean) is
    variable a : boolean;
  begin
    start(scl, sda);
    send_byte(scl, sda, addr & '1', a);
    data := (others => '0');
    if a then
      for i in 7 downto 0 loop
        wait for T_HALF;
        scl <= 'Z';
        wait for T_HALF / 2;
        data(i) := to_x01(sda);
        wait for T_HALF / 2;
        scl <= '0';
      end loop;
      wait for T_HALF;  -- no acknowledge from the master
      scl <= 'Z';
      wait for T_HALF;
      scl <= '0';
    end if;
    stop(scl, sda);
    acked := a;
  end procedure;
end package body i2c_bfm_pkg;
