library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
library spi_core;
use spi_core.spi_pkg.all;

package spi_txn_pkg is
  constant WORD_W : positive := 16;
  subtype word_t is std_logic_vector(WORD_W - 1 downto 0);

  type target_t is (REG_SLAVE, ECHO_MODEL);

  type spi_txn_t is record
    target    : target_t;
    mode      : spi_mode_t;
    lsb_first : boolean;
    data      : word_t;
    gap       : natural;   -- idle clock cycles before the transfer
  end record;

  type spi_txn_array_t is array (natural range <>) of spi_txn_t;

  subtype master_req_t is spi_req_t(data(WORD_W - 1 downto 0));
  subtype master_rsp_t is spi_rsp_t(data(WORD_W - 1 downto 0));

  constant REQ_IDLE : master_req_t := (start => '0', mode => 0, lsb_first => false, cs => 0,
                                       data => (others => '0'));

  function reg_write(addr : natural; value : std_logic_vector(7 downto 0); mode : spi_mode_t := 0)
    return spi_txn_t;
  function reg_read(addr : natural; mode : spi_mode_t := 0) return spi_txn_t;
  function echo(data : word_t; mode : spi_mode_t; lsb_first : boolean := false; gap : natural := 0)
    return spi_txn_t;
  function image(t : spi_txn_t) return string;
  function on_wire(t : spi_txn_t) return word_t;

  procedure spi_transfer(
    constant t   : in  spi_txn_t;
    signal clk   : in  std_logic;
    signal req   : out master_req_t;
    signal rsp   : in  master_rsp_t;
    signal mode  : out spi_mode_t;
    variable rx  : out word_t);
end package;

package body spi_txn_pkg is
  function reg_write(addr : natural; value : std_logic_vector(7 downto 0); mode : spi_mode_t := 0)
    return spi_txn_t is
  begin
    return (target => REG_SLAVE, mode => mode, lsb_first => false,
            data => CMD_WRITE & "00000" & std_logic_vector(to_unsigned(addr, 2)) & value, gap => 2);
  end function;

  function reg_read(addr : natural; mode : spi_mode_t := 0) return spi_txn_t is
  begin
    return (target => REG_SLAVE, mode => mode, lsb_first => false,
            data => "000000" & std_logic_vector(to_unsigned(addr, 2)) & x"00", gap => 1);
  end function;

  function echo(data : word_t; mode : spi_mode_t; lsb_first : boolean := false; gap : natural := 0)
    return spi_txn_t is
  begin
    return (target => ECHO_MODEL, mode => mode, lsb_first => lsb_first, data => data, gap => gap);
  end function;

  function image(t : spi_txn_t) return string is
    function order(lsb : boolean) return string is
    begin
      if lsb then
        return "lsb";
      end if;
      return "msb";
    end function;
  begin
    return target_t'image(t.target) & " " & mode_name(t.mode) & " " & order(t.lsb_first) & " tx=x"
      & to_hstring(t.data);
  end function;

  function on_wire(t : spi_txn_t) return word_t is
  begin
    if t.lsb_first then
      return reverse(t.data);
    end if;
    return t.data;
  end function;

  procedure spi_transfer(
    constant t   : in  spi_txn_t;
    signal clk   : in  std_logic;
    signal req   : out master_req_t;
    signal rsp   : in  master_rsp_t;
    signal mode  : out spi_mode_t;
    variable rx  : out word_t) is
  begin
    for i in 1 to t.gap loop
      wait until rising_edge(clk);
    end loop;
    mode <= t.mode;
    req <= (start => '1', mode => t.mode, lsb_first => t.lsb_first, cs => target_t'pos(t.target),
            data => t.data);
    wait until rising_edge(clk);
    req.start <= '0';
    wait until rising_edge(clk) and rsp.done = '1';
    rx := rsp.data;
  end procedure;
end package body;
