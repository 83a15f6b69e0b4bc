-- float_pkg and fixed_pkg arithmetic in the loops of a clocked process, whose functions are recursive or
-- call recursive ones: a running sum, a product and a quotient of float32 values, and a fixed-point sum.
library ieee;
use ieee.float_pkg.all;
use ieee.fixed_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk : bit := '0';
  signal done : boolean := false;
begin
  clk <= not clk after 5 ns when not done;

  accumulate : process (clk)
    variable sum, product, step : float32;
    variable fixed_sum : sfixed(15 downto -8);
    variable round : natural := 0;
  begin
    if clk = '1' then
      if round = 0 then
        sum := to_float(0.0, sum);
        product := to_float(1.0, product);
        fixed_sum := to_sfixed(0.0, fixed_sum);
      end if;
      round := round + 1;
      for i in 1 to 20 loop
        step := to_float(real(i) * 0.25, step);
        sum := sum + step;
        product := product * to_float(1.0625, product);
        product := product / to_float(1.03125, product);
        fixed_sum := resize(fixed_sum + to_sfixed(real(i) * 0.125, 3, -8), fixed_sum);
      end loop;
      report "round " & integer'image(round) & ": sum " & real'image(to_real(sum)) & ", product " &
        real'image(to_real(product)) & ", fixed " & real'image(to_real(fixed_sum)) & ", sum > 100: " &
        boolean'image(sum > to_float(100.0, sum));
      if round = 6 then
        done <= true;
      end if;
    end if;
  end process;
end architecture;
