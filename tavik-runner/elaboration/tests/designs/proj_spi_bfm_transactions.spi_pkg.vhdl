library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package spi_pkg is
  subtype spi_mode_t is natural range 0 to 3;

  -- Request and response of the master; the data width is fixed by the instance.
  type spi_req_t is record
    start     : std_logic;
    mode      : spi_mode_t;
    lsb_first : boolean;
    cs        : natural;
    data      : std_logic_vector;
  end record;

  type spi_rsp_t is record
    busy : std_logic;
    done : std_logic;
    data : std_logic_vector;
  end record;

  function cpol(mode : spi_mode_t) return std_logic;
  function cpha(mode : spi_mode_t) return std_logic;
  function reverse(v : std_logic_vector) return std_logic_vector;
  function mode_name(mode : spi_mode_t) return string;

  constant SLAVE_STATUS : std_logic_vector(7 downto 0) := x"A5";
  constant CMD_WRITE    : std_logic := '1';
end package;

package body spi_pkg is
  function cpol(mode : spi_mode_t) return std_logic is
  begin
    if mode >= 2 then
      return '1';
    end if;
    return '0';
  end function;

  function cpha(mode : spi_mode_t) return std_logic is
  begin
    if mode mod 2 = 1 then
      return '1';
    end if;
    return '0';
  end function;

  function reverse(v : std_logic_vector) return std_logic_vector is
    variable r : std_logic_vector(v'range);
  begin
    for i in v'range loop
      r(v'high - (i - v'low)) := v(i);
    end loop;
    return r;
  end function;

  function mode_name(mode : spi_mode_t) return string is
  begin
    return "mode" & integer'image(mode) & "(cpol=" & std_logic'image(cpol(mode)) & ",cpha="
      & std_logic'image(cpha(mode)) & ")";
  end function;
end package body;
