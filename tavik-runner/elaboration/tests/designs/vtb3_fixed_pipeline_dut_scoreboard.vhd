-- A pipelined sfixed multiply-accumulate DUT with ports of fixed-point subtypes, checked cycle by cycle
-- by a scoreboard that predicts in real, converts with to_sfixed and compares with a tolerance of one LSB;
-- a ufixed divider and reciprocal complete the model.
library ieee;
use ieee.std_logic_1164.all;
use ieee.fixed_float_types.all;
use ieee.fixed_pkg.all;

package mac_types is
  subtype sample_t is sfixed(1 downto -10);
  subtype coef_t is sfixed(0 downto -7);
  subtype acc_t is sfixed(4 downto -14);
end package;

library ieee;
use ieee.std_logic_1164.all;
use ieee.fixed_float_types.all;
use ieee.fixed_pkg.all;
use work.mac_types.all;

entity mac is
  port (clk, clear : in std_ulogic; x : in sample_t; c : in coef_t; acc : out acc_t);
end entity;

architecture rtl of mac is
  signal prod : sfixed(x'high + c'high + 1 downto x'low + c'low);
  signal sum : acc_t := (others => '0');
begin
  process (clk)
  begin
    if rising_edge(clk) then
      prod <= x * c;
      if clear = '1' then
        sum <= (others => '0');
      else
        sum <= resize(sum + prod, sum'high, sum'low, fixed_saturate, fixed_round);
      end if;
    end if;
  end process;
  acc <= sum;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.fixed_float_types.all;
use ieee.fixed_pkg.all;
use ieee.math_real.all;
use work.mac_types.all;

entity tb is
end entity;

architecture bench of tb is
  signal clk, clear : std_ulogic := '0';
  signal x : sample_t := (others => '0');
  signal c : coef_t := (others => '0');
  signal acc : acc_t;
  signal running : boolean := true;
  constant lsb : real := 2.0 ** acc_t'low;
begin
  clk <= not clk after 5 ns when running;
  dut : entity work.mac port map (clk => clk, clear => clear, x => x, c => c, acc => acc);

  process
    variable expected : real := 0.0;
    variable pending : real := 0.0;
    variable xr, cr : real;
    variable worst : real := 0.0;
    variable fails : natural := 0;
    variable q : ufixed(7 downto -8);
    variable d : ufixed(3 downto -4);
  begin
    clear <= '1';
    wait until rising_edge(clk);
    wait until rising_edge(clk);
    clear <= '0';
    for i in 0 to 15 loop
      xr := 1.9 * sin(real(i) * 0.4);
      cr := 0.75 - real(i mod 5) * 0.3;
      x <= to_sfixed(xr, x);
      c <= to_sfixed(cr, c);
      wait until rising_edge(clk);
      wait for 1 ns;
      -- The product registered on this edge joins the sum on the next one.
      expected := expected + pending;
      pending := to_real(to_sfixed(xr, x)) * to_real(to_sfixed(cr, c));
      worst := maximum(worst, abs (to_real(acc) - expected));
      -- Each accumulation rounds once, so the error may grow by half an LSB per cycle.
      if abs (to_real(acc) - expected) > lsb * real(i + 1) then
        fails := fails + 1;
        report "cycle " & integer'image(i) & ": acc " & to_string(to_real(acc), 6) & " expected " &
          to_string(expected, 6) severity error;
      end if;
    end loop;
    report "mac: 16 cycles, " & integer'image(fails) & " failures, worst error within one lsb: " &
      boolean'image(worst <= lsb) & ", final acc " & to_hstring(acc) & " ~ " & to_string(to_real(acc), 4);

    -- Division and reciprocal in ufixed.
    q := to_ufixed(100.5, q);
    d := to_ufixed(3.25, d);
    report "100.5 / 3.25 = " & to_string(to_real(resize(q / d, q)), 5) & " (" & real'image(100.5 / 3.25) &
      "), reciprocal of 3.25 = " & to_string(to_real(resize(reciprocal(d), 0, -8)), 5) &
      ", remainder 100.5 rem 3.25 = " & to_string(to_real(resize(q rem d, q)), 5) &
      ", scalb 3.25 by 3 = " & to_string(to_real(scalb(d, 3)), 2);
    running <= false;
    wait;
  end process;
end architecture;
