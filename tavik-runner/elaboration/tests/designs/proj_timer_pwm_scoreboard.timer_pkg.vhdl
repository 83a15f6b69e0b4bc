library ieee;
use ieee.std_logic_1164.all;

package timer_pkg is
  constant REG_CTRL   : natural := 16#00#;
  constant REG_PRESC  : natural := 16#04#;
  constant REG_PERIOD : natural := 16#08#;
  constant REG_COUNT  : natural := 16#0C#;
  constant REG_STATUS : natural := 16#10#;
  constant REG_CMP0   : natural := 16#20#;

  constant CTRL_ENABLE   : natural := 0;
  constant CTRL_ONE_SHOT : natural := 1;
  constant CTRL_IRQ_EN   : natural := 2;
  subtype CTRL_CH_EN is natural range 15 downto 8;
  subtype CTRL_INVERT is natural range 23 downto 16;

  constant STATUS_OVERFLOW : natural := 0;
  constant STATUS_DONE     : natural := 1;

  function reg_cmp(ch : natural) return natural;
end package;

package body timer_pkg is
  function reg_cmp(ch : natural) return natural is
  begin
    return REG_CMP0 + 4 * ch;
  end function;
end package body;
