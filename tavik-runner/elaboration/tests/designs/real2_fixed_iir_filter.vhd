-- A first-order IIR low-pass filter and a gain stage in sfixed arithmetic, checked against a real
-- model: resize with saturation and rounding, wrap-around, and ufixed conversions of the output.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.fixed_float_types.all;
use ieee.fixed_pkg.all;

entity iir is
  port (
    clk, rst : in std_logic;
    x : in sfixed(1 downto -10);
    alpha : in ufixed(-1 downto -8);
    y : out sfixed(1 downto -10)
  );
end entity iir;

architecture rtl of iir is
  signal state : sfixed(1 downto -14) := (others => '0');
begin
  process (clk)
    variable diff : sfixed(2 downto -14);
    variable step : sfixed(3 downto -22);
  begin
    if rising_edge(clk) then
      if rst = '1' then
        state <= (others => '0');
      else
        -- state += alpha * (x - state)
        diff := x - state;
        step := diff * to_sfixed(alpha);
        state <= resize(state + step, state'high, state'low, fixed_saturate, fixed_round);
      end if;
    end if;
  end process;
  y <= resize(state, y'high, y'low);
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.fixed_float_types.all;
use ieee.fixed_pkg.all;
use ieee.math_real.all;

entity tb is
end entity tb;

architecture bench of tb is
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal x, y : sfixed(1 downto -10) := (others => '0');
  signal alpha : ufixed(-1 downto -8) := to_ufixed(0.25, -1, -8);
  signal done : boolean := false;
begin
  clk <= not clk after 5 ns when not done;
  dut : entity work.iir port map (clk => clk, rst => rst, x => x, alpha => alpha, y => y);

  process
    variable model : real := 0.0;
    variable worst : real := 0.0;
    variable a, b : sfixed(3 downto -4);
    variable g : ufixed(3 downto -4);
    variable prod : sfixed(7 downto -8);
    variable wide : sfixed(7 downto -8);
    variable q : sfixed(1 downto -2);
    variable input : real;
  begin
    -- arithmetic of the package on its own: sizes grow by the rules, then resize back
    a := to_sfixed(-2.75, a);
    b := to_sfixed(1.3125, b);
    prod := a * b;
    report "a=" & to_string(a) & " b=" & to_string(b) & " a+b=" & to_string(a + b) & " a*b=" & to_string(prod)
      & " range of a*b " & integer'image(prod'high) & " downto " & integer'image(prod'low);
    report "a*b as real " & real'image(to_real(a * b)) & ", a/b " & real'image(to_real(resize(a / b, 3, -8)));
    wide := to_sfixed(100.6, wide);
    q := resize(wide, q, fixed_saturate, fixed_round);
    report "saturate 100.6 to " & to_string(q) & " = " & real'image(to_real(q));
    q := resize(wide, q, fixed_wrap, fixed_truncate);
    report "wrap 100.6 to " & to_string(q) & " = " & real'image(to_real(q));
    q := resize(to_sfixed(-0.375, 3, -4), q, fixed_saturate, fixed_round);
    report "round -0.375 to quarter steps: " & real'image(to_real(q));
    g := to_ufixed(3.5625, g);
    report "ufixed " & to_string(g) & " hex " & to_hstring(g) & " integer part " & integer'image(to_integer(g))
      & " abs(a) " & to_string(abs a) & " -a " & to_string(-a);
    report "compare a<b " & boolean'image(a < b) & " a=-2.75 " & boolean'image(a = to_sfixed(-2.75, a));

    wait until falling_edge(clk);
    rst <= '0';
    for n in 0 to 39 loop
      if n < 20 then
        input := 1.5;
      else
        input := -0.5 + 0.25 * sin(real(n));
      end if;
      x <= to_sfixed(input, x);
      wait until rising_edge(clk);
      model := model + 0.25 * (to_real(to_sfixed(input, 1, -10)) - model);
      wait until falling_edge(clk);
      if abs (to_real(y) - model) > worst then
        worst := abs (to_real(y) - model);
      end if;
      if n mod 8 = 7 or n = 20 then
        report "n=" & integer'image(n) & " y=" & to_string(y) & " (" & real'image(to_real(y)) & ") model "
          & real'image(round(model * 1024.0) / 1024.0);
      end if;
    end loop;
    report "worst error below 2**-9: " & boolean'image(worst < 2.0 ** (-9));

    -- a larger gain: the filter follows faster
    alpha <= to_ufixed(0.75, alpha);
    x <= to_sfixed(1.999, x);
    for n in 1 to 6 loop
      wait until falling_edge(clk);
    end loop;
    report "after step with alpha 0.75: " & to_string(y) & " hex " & to_hstring(y);
    done <= true;
    wait;
  end process;
end architecture bench;
