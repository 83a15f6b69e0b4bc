library ieee;
use ieee.std_logic_1164.all;

package uart_pkg is
  subtype byte_t is std_ulogic_vector(7 downto 0);
  type byte_array is array (natural range <>) of byte_t;
  -- Clock cycles per bit, rounded to the nearest cycle.
  function cycles_per_bit(clk_hz : positive; baud : positive) return positive;
  function parity_of(b : byte_t) return std_ulogic;
end package uart_pkg;

package body uart_pkg is
  function cycles_per_bit(clk_hz : positive; baud : positive) return positive is
  begin
    return (clk_hz + baud / 2) / baud;
  end function;

  function parity_of(b : byte_t) return std_ulogic is
    variable p : std_ulogic := '0';
  begin
    for i in b'range loop
      p := p xor b(i);
    end loop;
    return p;
  end function;
end package body uart_pkg;
