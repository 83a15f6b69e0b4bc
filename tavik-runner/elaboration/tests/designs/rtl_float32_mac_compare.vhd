-- float32 multiply-accumulate unit with a comparator output, driven with
-- values built from reals and checked through to_real.
library ieee;
use ieee.std_logic_1164.all;
use ieee.float_pkg.all;

entity fmac is
  port (
    clk, clear : in  std_logic;
    a, b       : in  float32;
    acc        : out float32;
    a_gt_b     : out std_logic
  );
end entity;

architecture rtl of fmac is
  signal sum : float32 := to_float(0.0);
begin
  process (clk)
  begin
    if rising_edge(clk) then
      if clear = '1' then
        sum <= to_float(0.0);
      else
        sum <= sum + a * b;
      end if;
      if a > b then
        a_gt_b <= '1';
      else
        a_gt_b <= '0';
      end if;
    end if;
  end process;
  acc <= sum;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.float_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  signal clk, clear : std_logic := '0';
  signal a, b, acc  : float32 := to_float(0.0);
  signal gt         : std_logic;
  type pair is record
    x, y : real;
  end record;
  type pair_list is array (positive range <>) of pair;
  constant stimulus : pair_list := ((1.5, 2.0), (-0.25, 8.0), (3.0, 3.0), (0.125, -16.0), (100.0, 0.01));
begin
  dut : entity work.fmac port map (clk, clear, a, b, acc, gt);
  clk <= not clk after 5 ns;

  process
    variable model : real := 0.0;
    variable f : float32;
  begin
    clear <= '1';
    wait until rising_edge(clk);
    clear <= '0';
    for i in stimulus'range loop
      a <= to_float(stimulus(i).x, a);
      b <= to_float(stimulus(i).y, b);
      model := model + stimulus(i).x * stimulus(i).y;
      wait until rising_edge(clk);
      wait for 1 ns;
      report "step " & integer'image(i) & " acc " & real'image(to_real(acc)) & " gt " & std_logic'image(gt);
      assert abs (to_real(acc) - model) < 1.0e-4
        report "accumulator off: " & real'image(to_real(acc)) & " vs " & real'image(model) severity error;
    end loop;
    f := to_float(-2.0) / to_float(8.0);
    report "quotient " & real'image(to_real(f)) & " bits " & to_string(f);
    f := to_float(1.0, f) - to_float(1.0, f);
    report "zero is " & boolean'image(f = 0.0) & " sign " & std_logic'image(f(f'high));
    report "min of two " & real'image(to_real(minimum(to_float(2.5), to_float(-3.5))));
    report "abs " & real'image(to_real(abs to_float(-6.75)));
    std.env.finish;
    wait;
  end process;
end architecture;
