library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package uart_pkg is
  subtype byte_t is std_logic_vector(7 downto 0);
  type parity_t is (PARITY_NONE, PARITY_EVEN, PARITY_ODD);

  -- Register map of the bus side, word addresses.
  constant REG_DATA   : natural := 0;
  constant REG_STATUS : natural := 1;
  constant REG_CTRL   : natural := 2;
  constant REG_SCRATCH : natural := 3;

  -- Status bits.
  constant ST_TX_FULL  : natural := 0;
  constant ST_RX_EMPTY : natural := 1;
  constant ST_RX_ERROR : natural := 2;
  constant ST_TX_BUSY  : natural := 3;

  type bus_req_t is record
    addr  : unsigned(1 downto 0);
    wdata : byte_t;
    we    : std_logic;
    re    : std_logic;
  end record;
  constant BUS_IDLE : bus_req_t := ("00", x"00", '0', '0');

  function parity_bit(b : byte_t; p : parity_t) return std_logic;
  function divisor(clk_hz, baud : positive) return positive;
end package;

package body uart_pkg is
  function parity_bit(b : byte_t; p : parity_t) return std_logic is
    variable x : std_logic := xor b;
  begin
    case p is
      when PARITY_EVEN => return x;
      when PARITY_ODD => return not x;
      when PARITY_NONE => return '0';
    end case;
  end function;

  function divisor(clk_hz, baud : positive) return positive is
  begin
    return (clk_hz + baud / 2) / baud;
  end function;
end package body;
