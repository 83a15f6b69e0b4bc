library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;
library dsp;
use dsp.dsp_pkg.all;

entity tb_fir is
end entity tb_fir;

architecture sim of tb_fir is
  constant REAL_COEFFS : real_vector_t := (0.0625, 0.25, 0.375, 0.25, 0.0625 - 0.01);
  constant COEFFS : coeff_array := to_coeffs(REAL_COEFFS);
  constant N : positive := 40;
  signal clk : std_ulogic := '0';
  signal valid, out_valid : std_ulogic := '0';
  signal sample : signed(11 downto 0) := (others => '0');
  signal result : signed(13 downto 0);
  signal stop : boolean := false;

  function input_at(k : natural) return real is
  begin
    return 1500.0 * sin(2.0 * MATH_PI * real(k) / 16.0) + 300.0 * cos(2.0 * MATH_PI * real(k) / 5.0);
  end function;
begin
  clk <= not clk after 5 ns when not stop;

  dut : entity dsp.fir
    generic map (COEFFS => COEFFS, IN_BITS => 12, OUT_BITS => 14)
    port map (clk => clk, valid => valid, sample => sample, out_valid => out_valid, result => result);

  drive : process
  begin
    report "coefficients: " & to_string(COEFFS(0)) & " " & integer'image(to_integer(COEFFS(2))) & " " &
           integer'image(to_integer(COEFFS(4)));
    for k in 0 to N - 1 loop
      wait until falling_edge(clk);
      sample <= to_signed(integer(round(input_at(k))), 12);
      valid <= '1';
    end loop;
    wait until falling_edge(clk);
    valid <= '0';
    wait until falling_edge(clk);
    stop <= true;
    wait;
  end process;

  check : process
    variable k : natural := 0;
    variable expected, worst : real := 0.0;
    variable x : integer;
  begin
    wait until rising_edge(clk) and out_valid = '1';
    expected := 0.0;
    for i in REAL_COEFFS'range loop
      if k >= i then
        x := integer(round(input_at(k - i)));
        expected := expected + real(x) * real(to_integer(COEFFS(i))) / 2.0 ** FRAC_BITS;
      end if;
    end loop;
    assert abs (real(to_integer(result)) - expected) <= 0.5
      report "sample " & integer'image(k) & ": " & integer'image(to_integer(result)) & " expected " &
             real'image(expected) severity error;
    if abs (real(to_integer(result)) - expected) > worst then
      worst := abs (real(to_integer(result)) - expected);
    end if;
    if k mod 8 = 0 then
      report "y(" & integer'image(k) & ") = " & integer'image(to_integer(result)) & " ~ " &
             to_string(expected, 3);
    end if;
    k := k + 1;
    if k = N then
      report "fir: " & integer'image(N) & " outputs, worst error " & to_string(worst, 4) & ", rounding " &
             to_string(round_shift(to_signed(-6, 8), 2, 4)) & " " & to_string(round_shift(to_signed(6, 8), 2, 4));
      wait;
    end if;
  end process;
end architecture sim;
