library ieee;
use ieee.std_logic_1164.all;
use ieee.fixed_pkg.all;
use ieee.math_real.all;
entity tb is
  generic (TAPS : natural := 5);
end entity;
architecture sim of tb is
  type coef_arr is array (natural range <>) of sfixed(0 downto -11);
  function window(n : natural) return coef_arr is
    variable c : coef_arr(0 to n - 1);
    variable sum : real := 0.0;
  begin
    for i in c'range loop
      c(i) := to_sfixed(0.54 - 0.46 * cos(MATH_2_PI * real(i) / real(n - 1)), c(i));
      sum := sum + to_real(c(i));
    end loop;
    report "window sum " & real'image(sum) severity note;
    assert sum < 2.0 report "window gain too high: " & real'image(sum) severity failure;
    return c;
  end function;
  constant C : coef_arr := window(TAPS);
begin
  process
  begin
    report "taps " & to_string(C(0)) & " " & to_string(C(TAPS / 2));
    wait;
  end process;
end architecture;
