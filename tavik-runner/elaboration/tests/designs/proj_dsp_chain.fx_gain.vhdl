-- Gain stage in fixed point: the product is rounded to an integer and saturated to OUT_W bits.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.fixed_float_types.all;
use ieee.fixed_pkg.all;

entity fx_gain is
  generic (
    IN_W  : positive;
    OUT_W : positive;
    GAIN  : real
  );
  port (
    clk       : in  std_ulogic;
    in_valid  : in  std_ulogic;
    din       : in  signed(IN_W - 1 downto 0);
    out_valid : out std_ulogic;
    dout      : out signed(OUT_W - 1 downto 0)
  );
end entity fx_gain;

architecture rtl of fx_gain is
  constant G : sfixed(1 downto -10) := to_sfixed(GAIN, 1, -10);
begin
  process (clk)
    variable x : sfixed(IN_W - 1 downto 0);
    variable p : sfixed(IN_W + 1 downto -10);
  begin
    if rising_edge(clk) then
      out_valid <= in_valid;
      if in_valid = '1' then
        x    := to_sfixed(din, IN_W - 1, 0);
        p    := x * G;
        dout <= to_signed(resize(p, OUT_W - 1, 0, fixed_saturate, fixed_round), OUT_W);
      end if;
    end if;
  end process;
end architecture rtl;
