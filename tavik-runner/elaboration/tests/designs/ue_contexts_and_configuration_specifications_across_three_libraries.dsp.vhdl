-- The DSP library: coefficient types, a moving-average filter and a context of its own that
-- includes the verification library's.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package dsp_types is
  subtype sample_t is signed(11 downto 0);
  type coef_array is array (natural range <>) of integer range -128 to 127;
  function sum(c : coef_array) return integer;
end package;

package body dsp_types is
  function sum(c : coef_array) return integer is
    variable s : integer := 0;
  begin
    for i in c'range loop
      s := s + c(i);
    end loop;
    return s;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.dsp_types.all;

entity fir is
  generic (COEFS : coef_array);
  port (clk : in std_logic; x : in sample_t; y : out signed(19 downto 0));
end entity;

architecture direct of fir is
  type taps_t is array (COEFS'range) of sample_t;
  signal taps : taps_t := (others => (others => '0'));
begin
  process (clk)
    variable acc : signed(19 downto 0);
  begin
    if rising_edge(clk) then
      taps <= x & taps(taps'left to taps'right - 1);
      acc := (others => '0');
      for i in COEFS'range loop
        acc := acc + resize(taps(i) * to_signed(COEFS(i), 8), 20);
      end loop;
      y <= acc;
    end if;
  end process;
end architecture;

architecture broken of fir is
begin
  y <= resize(x, 20);
end architecture;

context dsp_ctx is
  library verif_lib;
  context verif_lib.verif_ctx;
  library dsp_lib;
  use dsp_lib.dsp_types.all;
end context;
