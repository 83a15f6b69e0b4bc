library ieee;
use ieee.std_logic_1164.all;

package i2c_pkg is
  subtype byte_t is std_logic_vector(7 downto 0);
  subtype i2c_addr_t is std_logic_vector(6 downto 0);

  type i2c_cmd_t is (I2C_START, I2C_WRITE, I2C_READ, I2C_STOP);

  type i2c_req_t is record
    valid : std_logic;
    cmd   : i2c_cmd_t;
    data  : byte_t;
    ack   : boolean;   -- the master's answer to a byte read
  end record;

  type i2c_rsp_t is record
    done : std_logic;
    data : byte_t;
    ack  : boolean;    -- the slave's answer to a byte written
  end record;

  constant I2C_REQ_NONE : i2c_req_t := (valid => '0', cmd => I2C_STOP, data => x"00", ack => false);

  -- An open-drain output: it pulls low or lets go.
  function open_drain(pull_low : std_logic) return std_logic;
  function level(v : std_logic) return std_logic;
  function address_byte(addr : i2c_addr_t; read : boolean) return byte_t;
end package;

package body i2c_pkg is
  function open_drain(pull_low : std_logic) return std_logic is
  begin
    if pull_low = '1' then
      return '0';
    end if;
    return 'Z';
  end function;

  function level(v : std_logic) return std_logic is
  begin
    return to_x01(v);
  end function;

  function address_byte(addr : i2c_addr_t; read : boolean) return byte_t is
  begin
    if read then
      return addr & '1';
    end if;
    return addr & '0';
  end function;
end package body;
