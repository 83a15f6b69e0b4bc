library ieee;
use ieee.std_logic_1164.all;
use ieee.math_real.all;
use ieee.numeric_std.all;
use std.textio.all;
library dsp;
use dsp.fixed_trunc_pkg.all;
use dsp.coef_pkg.all;

entity tb is
  generic (SAMPLES : positive := 256; IN_LOW : integer := -11);
end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal x, y : sfixed(0 downto IN_LOW) := (others => '0');
  signal x_valid, y_valid : std_logic := '0';
  signal done : boolean := false;
begin
  clk <= not clk after 5 ns when not done;

  dut : entity dsp.dsp_top
    generic map (IN_LOW => IN_LOW)
    port map (clk, rst, x_valid, x, y_valid, y);

  stim : process
    variable s1, s2 : positive := 7;
    variable noise, v : real;
    variable l : line;
    constant C1 : coef_array := to_coefs(lowpass(15, 0.2));
  begin
    write(l, string'("stage 1 taps:"));
    for i in C1'range loop
      write(l, ' ');
      write(l, to_integer(signed(to_slv(C1(i)))));
    end loop;
    write(l, string'(" sum "));
    write(l, coef_sum(C1));
    writeline(output, l);
    wait until rising_edge(clk);
    rst <= '0';
    for n in 0 to SAMPLES - 1 loop
      uniform(s1, s2, noise);
      -- A slow tone the filters pass and a fast one they stop, with a little noise.
      v := 0.45 * sin(MATH_2_PI * real(n) / 64.0) + 0.35 * sin(MATH_2_PI * real(n) * 0.4) + 0.05 * (noise - 0.5);
      x <= to_sfixed(v, 0, IN_LOW);
      x_valid <= '1';
      wait until rising_edge(clk);
      x_valid <= '0';
      wait until rising_edge(clk);
    end loop;
    wait for 100 ns;
    done <= true;
    wait;
  end process;

  sink : process (clk)
    variable count : natural := 0;
    variable peak, trough : integer := 0;
    variable q : integer;
    variable l : line;
  begin
    if rising_edge(clk) and y_valid = '1' then
      q := to_integer(signed(to_slv(y)));
      if q > peak then
        peak := q;
      end if;
      if q < trough then
        trough := q;
      end if;
      if count mod 8 = 0 then
        write(l, count, right, 4);
        write(l, string'(" "));
        write(l, to_string(y));
        write(l, string'(" "));
        write(l, q, right, 6);
        writeline(output, l);
      end if;
      count := count + 1;
      if count = SAMPLES / 4 then
        write(l, string'("outputs "));
        write(l, count);
        write(l, string'(" peak "));
        write(l, peak);
        write(l, string'(" trough "));
        write(l, trough);
        writeline(output, l);
      end if;
    end if;
  end process;
end architecture;
