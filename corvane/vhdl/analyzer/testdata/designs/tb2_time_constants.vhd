-- Test bench timing constants computed from real generics (time / real, time / time,
-- time * real, real(time / time), hours and femtoseconds, time'high, math_real log2/ceil);
-- a generic package aliasing its generic image function, instantiated with 'image
-- attributes, to_hstring and to_string as actuals and called through the alias.
library ieee; use ieee.std_logic_1164.all, ieee.numeric_std.all; use ieee.math_real.all;
entity tb2_time_constants is generic (CLK_FREQ : real := 100.0e6; BAUD : natural := 115200); end;
architecture tb of tb2_time_constants is
  constant PERIOD : time := 1 sec / CLK_FREQ;
  constant HALF : time := PERIOD / 2;
  constant CYCLES : natural := 1 ms / PERIOD;
  constant T_NS : real := real(PERIOD / 1 ps) / 1000.0;
  constant LONG : time := 2 hr + 10 sec;
  constant BAUD_DIV : natural := integer(CLK_FREQ / real(BAUD));
  constant BIT_TIME : time := 1 sec / BAUD;
  constant MASK : unsigned(31 downto 0) := (others => '1');
  constant M2 : natural := to_integer(MASK(30 downto 0));
  constant R : real := 2.0 ** 40 + MATH_PI * 2.0 + log2(1024.0) + ceil(3.2) + realmax(1.0, 2.0);
  constant W : natural := integer(ceil(log2(real(BAUD_DIV + 1))));
  constant TMAX : time := time'high;
  constant DMAX : delay_length := delay_length'high;
  constant FS : time := 1 fs * 1000;
  constant SCALED : time := PERIOD * 2.5 + 3 * PERIOD - PERIOD / 4.0;
  constant RATIO : real := real(BIT_TIME / PERIOD);
  signal clk : std_logic := '0';
begin
  clk <= not clk after HALF;
  process begin
    report time'image(PERIOD) & integer'image(CYCLES) & real'image(T_NS) & time'image(LONG) &
           integer'image(BAUD_DIV) & integer'image(M2) & real'image(R) & integer'image(W) &
           time'image(SCALED) & real'image(RATIO) & time'image(FS) & time'image(TMAX - DMAX);
    wait for BIT_TIME * 10;
    wait;
  end process;
end;

package tc2_image_pkg is
  generic (type t; function image (x : t) return string);
  alias to_str is image [t return string];
  function twice (x : t) return string;
end;
package body tc2_image_pkg is
  function twice (x : t) return string is begin return to_str(x) & image(x); end;
end;
library ieee; use ieee.std_logic_1164.all;
entity tb2_image_instances is end;
architecture tb of tb2_image_instances is
  type st is (a, b);
  package ip is new work.tc2_image_pkg generic map (t => integer, image => integer'image);
  package sp is new work.tc2_image_pkg generic map (t => st, image => st'image);
  package lp is new work.tc2_image_pkg generic map (t => std_logic_vector, image => to_hstring);
  package bp is new work.tc2_image_pkg generic map (t => boolean, image => to_string);
begin
  process begin
    report ip.to_str(5) & ip.twice(6) & sp.to_str(b) & sp.image(a) & lp.to_str(x"AB") & bp.to_str(true) & bp.twice(false);
    wait;
  end process;
end;
