-- A float32 multiply-accumulate unit in float_pkg arithmetic, checked against real arithmetic with a
-- relative tolerance, with the special values a bench must cover: zero, negative zero, infinity, NaN
-- and a denormal, classified with Classfp, Isnan and Finite and printed through to_string and to_hstring of the bits.
library ieee;
use ieee.std_logic_1164.all;
use ieee.float_pkg.all;

entity mac is
  port (clk, clear : in std_logic; a, b : in float32; acc : out float32);
end entity;

architecture rtl of mac is
  signal sum : float32 := to_float(0.0, float32'high, -float32'low);
begin
  process (clk)
  begin
    if rising_edge(clk) then
      if clear = '1' then
        sum <= to_float(0.0, sum);
      else
        sum <= sum + a * b;
      end if;
    end if;
  end process;
  acc <= sum;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.float_pkg.all;
use ieee.fixed_float_types.all;

entity tb is
end entity;

architecture bench of tb is
  signal clk, clear : std_logic := '0';
  signal a, b, acc : float32 := (others => '0');
  signal running : boolean := true;
begin
  clk <= not clk after 5 ns when running;
  dut : entity work.mac port map (clk, clear, a, b, acc);

  main : process
    type reals_t is array (natural range <>) of real;
    constant as : reals_t := (1.5, -2.25, 1000.0, 3.0e-3, 0.1);
    constant bs : reals_t := (2.0, 4.0, 1.0e-3, -7.0, 0.1);
    variable model : real := 0.0;
    variable x : float32;
    variable zero : float32 := to_float(0.0, x);
  begin
    for i in as'range loop
      a <= to_float(as(i), a);
      b <= to_float(bs(i), b);
      model := model + as(i) * bs(i);
      wait until rising_edge(clk);
      wait for 1 ns;
      report "step " & integer'image(i) & " acc " & real'image(to_real(acc)) & " bits " & to_hstring(acc) &
        " model " & real'image(model);
      assert abs (to_real(acc) - model) <= abs model * 1.0e-6
        report "mismatch at step " & integer'image(i) severity error;
    end loop;
    x := to_float(1.0, x) / zero;
    report "1/0 " & to_string(x) & " finite " & boolean'image(finite(x)) & " class " & valid_fpstate'image(classfp(x)) & " isnan " &
      boolean'image(isnan(x));
    x := zero / zero;
    report "0/0 class " & valid_fpstate'image(classfp(x)) & " isnan " & boolean'image(isnan(x)) &
      " unordered " & boolean'image(unordered(x, zero));
    x := -zero;
    report "-0 class " & valid_fpstate'image(classfp(x)) & " equals 0 " & boolean'image(x = zero) & " bits " &
      to_hstring(x);
    x := to_float(1.0e-40, x);
    report "1e-40 class " & valid_fpstate'image(classfp(x)) & " back " & real'image(to_real(x));
    x := to_float(3.0, x);
    report "sqrt-ish: 3 * 3 = " & real'image(to_real(x * x)) & ", 3 / 4 = " & real'image(to_real(x / 4)) &
      ", abs(-3) = " & real'image(to_real(abs (-x))) & ", 3 > 2.5 " & boolean'image(x > 2.5);
    clear <= '1';
    wait until rising_edge(clk);
    wait for 1 ns;
    report "cleared " & to_string(acc);
    running <= false;
    wait;
  end process;
end architecture;
