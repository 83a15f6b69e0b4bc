library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
library i2c_core;
use i2c_core.i2c_pkg.all;

package i2c_bfm_pkg is
  type byte_array_t is array (natural range <>) of byte_t;

  procedure i2c_op(
    constant cmd  : in  i2c_cmd_t;
    constant data : in  byte_t;
    constant ack  : in  boolean;
    signal clk    : in  std_logic;
    signal req    : out i2c_req_t;
    signal rsp    : in  i2c_rsp_t;
    variable rx   : out byte_t;
    variable acked : out boolean);

  -- Writes the pointer then the bytes; false when a byte was not acknowledged.
  procedure i2c_write(
    constant dev   : in  i2c_addr_t;
    constant ptr   : in  natural;
    constant bytes : in  byte_array_t;
    signal clk     : in  std_logic;
    signal req     : out i2c_req_t;
    signal rsp     : in  i2c_rsp_t;
    variable ok    : out boolean);

  -- Sets the pointer, then reads bytes'length bytes after a repeated start.
  procedure i2c_read(
    constant dev   : in  i2c_addr_t;
    constant ptr   : in  natural;
    variable bytes : out byte_array_t;
    signal clk     : in  std_logic;
    signal req     : out i2c_req_t;
    signal rsp     : in  i2c_rsp_t;
    variable ok    : out boolean);

  function image(bytes : byte_array_t) return string;
end package;

package body i2c_bfm_pkg is
  procedure i2c_op(
    constant cmd  : in  i2c_cmd_t;
    constant data : in  byte_t;
    constant ack  : in  boolean;
    signal clk    : in  std_logic;
    signal req    : out i2c_req_t;
    signal rsp    : in  i2c_rsp_t;
    variable rx   : out byte_t;
    variable acked : out boolean) is
  begin
    req <= (valid => '1', cmd => cmd, data => data, ack => ack);
    wait until rising_edge(clk);
    req.valid <= '0';
    wait until rising_edge(clk) and rsp.done = '1';
    rx    := rsp.data;
    acked := rsp.ack;
  end procedure;

  procedure i2c_write(
    constant dev   : in  i2c_addr_t;
    constant ptr   : in  natural;
    constant bytes : in  byte_array_t;
    signal clk     : in  std_logic;
    signal req     : out i2c_req_t;
    signal rsp     : in  i2c_rsp_t;
    variable ok    : out boolean) is
    variable rx    : byte_t;
    variable acked : boolean;
    variable all_acked : boolean := true;
  begin
    i2c_op(I2C_START, x"00", false, clk, req, rsp, rx, acked);
    i2c_op(I2C_WRITE, address_byte(dev, false), false, clk, req, rsp, rx, acked);
    if acked then
      i2c_op(I2C_WRITE, std_logic_vector(to_unsigned(ptr, 8)), false, clk, req, rsp, rx, acked);
      all_acked := acked;
      for i in bytes'range loop
        exit when not all_acked;
        i2c_op(I2C_WRITE, bytes(i), false, clk, req, rsp, rx, acked);
        all_acked := acked;
      end loop;
    else
      all_acked := false;
    end if;
    i2c_op(I2C_STOP, x"00", false, clk, req, rsp, rx, acked);
    ok := all_acked;
  end procedure;

  procedure i2c_read(
    constant dev   : in  i2c_addr_t;
    constant ptr   : in  natural;
    variable bytes : out byte_array_t;
    signal clk     : in  std_logic;
    signal req     : out i2c_req_t;
    signal rsp     : in  i2c_rsp_t;
    variable ok    : out boolean) is
    variable rx    : byte_t;
    variable acked : boolean;
    variable n     : natural := 0;
  begin
    ok := false;
    i2c_op(I2C_START, x"00", false, clk, req, rsp, rx, acked);
    i2c_op(I2C_WRITE, address_byte(dev, false), false, clk, req, rsp, rx, acked);
    if acked then
      i2c_op(I2C_WRITE, std_logic_vector(to_unsigned(ptr, 8)), false, clk, req, rsp, rx, acked);
      i2c_op(I2C_START, x"00", false, clk, req, rsp, rx, acked);
      i2c_op(I2C_WRITE, address_byte(dev, true), false, clk, req, rsp, rx, acked);
      if acked then
        for i in bytes'range loop
          n := n + 1;
          i2c_op(I2C_READ, x"00", n < bytes'length, clk, req, rsp, rx, acked);
          bytes(i) := rx;
        end loop;
        ok := true;
      end if;
    end if;
    i2c_op(I2C_STOP, x"00", false, clk, req, rsp, rx, acked);
  end procedure;

  function image(bytes : byte_array_t) return string is
  begin
    if bytes'length = 0 then
      return "";
    elsif bytes'length = 1 then
      return to_hstring(bytes(bytes'left));
    end if;
    return to_hstring(bytes(bytes'left)) & " " & image(bytes(bytes'left + 1 to bytes'right));
  end function;
end package body;
