-- A pipelined float32 dot-product unit (multiply, then accumulate) fed from a table of vectors and
-- checked against real arithmetic; the bench also exercises the special values of float_pkg.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.float_pkg.all;

entity dot_unit is
  port (
    clk, clear : in std_logic;
    a, b : in float32;
    valid_in : in std_logic;
    acc : out float32;
    valid_out : out std_logic
  );
end entity dot_unit;

architecture rtl of dot_unit is
  signal product : float32 := (others => '0');
  signal product_valid : std_logic := '0';
  signal sum : float32 := (others => '0');
begin
  process (clk)
  begin
    if rising_edge(clk) then
      product <= a * b;
      product_valid <= valid_in;
      if clear = '1' then
        sum <= zerofp(sum'high, -sum'low);
      elsif product_valid = '1' then
        sum <= sum + product;
      end if;
      valid_out <= product_valid;
    end if;
  end process;
  acc <= sum;
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.float_pkg.all;
use ieee.math_real.all;

entity tb is
end entity tb;

architecture bench of tb is
  type real_vector_t is array (natural range <>) of real;
  constant XS : real_vector_t := (1.5, -2.25, 3.0, 0.125, 1000.0, -0.001);
  constant YS : real_vector_t := (4.0, 0.5, -1.75, 8.0, 0.0625, 250.0);
  signal clk : std_logic := '0';
  signal clear : std_logic := '1';
  signal a, b, acc : float32 := (others => '0');
  signal valid_in, valid_out : std_logic := '0';
  signal done : boolean := false;
begin
  clk <= not clk after 5 ns when not done;
  dut : entity work.dot_unit port map (clk, clear, a, b, valid_in, acc, valid_out);

  process
    variable expected : real := 0.0;
    variable f, g, h : float32;
    variable d : float64;
    variable small : float(5 downto -10);
  begin
    -- special values and classes
    f := to_float(1.0, f) / to_float(0.0, f);
    g := -f;
    h := f + g;
    report "1/0 " & to_string(f) & " class " & valid_fpstate'image(classfp(f)) & "; -inf class "
      & valid_fpstate'image(classfp(g)) & "; inf-inf class " & valid_fpstate'image(classfp(h));
    report "isnan " & boolean'image(isnan(h)) & ", finite " & boolean'image(finite(f)) & ", nan = nan "
      & boolean'image(h = h) & ", nan /= nan " & boolean'image(h /= h);
    f := to_float(3.0, f);
    g := to_float(7.0, g);
    report "3/7 " & to_string(f / g) & " = " & real'image(to_real(f / g)) & "; sqrt(2) "
      & real'image(to_real(sqrt(to_float(2.0, f))));
    report "hex of -2.5: " & to_hstring(to_float(-2.5, f)) & ", of 0.1: " & to_hstring(to_float(0.1, f))
      & ", smallest normal " & real'image(to_real(to_float(2.0 ** (-126), f)));
    d := resize(to_float(0.1, f), d'high, -d'low);
    report "0.1 as float32 widened " & real'image(to_real(d)) & ", integer of 2.5 " & integer'image(to_integer(to_float(2.5, f)))
      & ", of -3.5 " & integer'image(to_integer(to_float(-3.5, f)));
    small := to_float(70000.0, small);
    report "70000 in a half float overflows to " & to_string(small) & " (" & valid_fpstate'image(classfp(small)) & ")";
    small := to_float(1.0e-9, small);
    report "1e-9 in a half float: " & valid_fpstate'image(classfp(small)) & " " & real'image(to_real(small));
    -- conversions to and from the integer vector types, as a fixed-point front end feeds the unit
    f := to_float(to_signed(-1234, 16), f'high, -f'low);
    g := to_float(to_unsigned(40000, 16), g'high, -g'low);
    report "from signed " & real'image(to_real(f)) & ", from unsigned " & real'image(to_real(g))
      & ", back to signed " & to_hstring(to_signed(f / to_float(3.0, f), 12)) & ", to unsigned "
      & integer'image(to_integer(to_unsigned(g * to_float(0.3, g), 20)));
    f := to_float(-0.75, f);
    report "fields of -0.75: sign " & std_ulogic'image(f(f'high)) & " exponent " & to_string(f(7 downto 0))
      & " fraction " & to_hstring(f(-1 downto -23)) & ", negated twice " & real'image(to_real(-(-f)))
      & ", abs " & real'image(to_real(abs f)) & ", scaled by 2**4 " & real'image(to_real(scalb(f, 4)));
    report "compare: 1.5 < 2.0 " & boolean'image(to_float(1.5, f) < to_float(2.0, g)) & ", max "
      & real'image(to_real(maximum(to_float(-1.0, f), to_float(-0.5, g)))) & ", 7 mod 3 "
      & real'image(to_real(to_float(7.0, f) mod to_float(3.0, g)));

    wait until falling_edge(clk);
    clear <= '0';
    for i in XS'range loop
      a <= to_float(XS(i), a);
      b <= to_float(YS(i), b);
      valid_in <= '1';
      expected := expected + XS(i) * YS(i);
      wait until falling_edge(clk);
    end loop;
    valid_in <= '0';
    wait until falling_edge(clk);
    wait until falling_edge(clk);
    report "dot product " & real'image(to_real(acc)) & " bits " & to_hstring(acc) & ", expected "
      & real'image(expected) & ", close " & boolean'image(abs (to_real(acc) - expected) < 1.0e-4);
    clear <= '1';
    wait until falling_edge(clk);
    report "cleared to " & real'image(to_real(acc)) & " valid_out " & to_string(valid_out);
    done <= true;
    wait;
  end process;
end architecture bench;
