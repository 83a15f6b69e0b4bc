-- A two-stage floating-point multiply-accumulate unit on ieee.float_pkg float32 with a float16
-- output path, checked against real arithmetic: special values (infinity, NaN, signed zero,
-- subnormals) through the pipeline, classification with Classfp and rounding when narrowing.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.float_pkg.all;

package half_pkg is
  subtype float16 is ieee.float_pkg.float(5 downto -10);
end package;

library ieee;
use ieee.std_logic_1164.all;
use ieee.float_pkg.all;
use work.half_pkg.all;

entity fmac is
  port (
    clk, clear : in std_logic;
    a, b : in float32;
    valid : in std_logic;
    acc : out float32;
    acc_half : out float16;
    acc_valid : out std_logic);
end entity;

architecture rtl of fmac is
  signal prod : float32 := (others => '0');
  signal prod_valid : std_logic := '0';
  signal sum : float32 := (others => '0');
begin
  stage1 : process (clk)
  begin
    if rising_edge(clk) then
      prod <= a * b;
      prod_valid <= valid;
    end if;
  end process;

  stage2 : process (clk)
  begin
    if rising_edge(clk) then
      acc_valid <= prod_valid;
      if clear = '1' then
        sum <= zerofp(sum);
      elsif prod_valid = '1' then
        sum <= sum + prod;
      end if;
    end if;
  end process;

  acc <= sum;
  acc_half <= resize(sum, acc_half);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.float_pkg.all;
use ieee.fixed_float_types.all;
use ieee.math_real.all;
use work.half_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal clear : std_logic := '1';
  signal a, b, acc : float32 := (others => '0');
  signal acc_half : float16;
  signal valid, acc_valid : std_logic := '0';
  signal done : boolean := false;

  type pair is record
    x, y : real;
  end record;
  type pairs is array (natural range <>) of pair;
  constant VECTORS : pairs := ((1.5, 2.0), (-0.25, 8.0), (3.0e5, 1.0e-3), (0.1, 0.1), (-7.0, -7.0),
                               (1.0e-20, 1.0e-20), (12345.678, -0.5));
begin
  clk <= not clk after 5 ns when not done;

  dut : entity work.fmac port map (clk, clear, a, b, valid, acc, acc_half, acc_valid);

  process
    variable expected : real := 0.0;
    variable rel : real;
    variable x : float32;
  begin
    wait until rising_edge(clk);
    clear <= '0';
    for i in VECTORS'range loop
      a <= to_float(VECTORS(i).x, a);
      b <= to_float(VECTORS(i).y, b);
      valid <= '1';
      expected := expected + VECTORS(i).x * VECTORS(i).y;
      wait until rising_edge(clk);
    end loop;
    valid <= '0';
    wait until rising_edge(clk);
    wait until rising_edge(clk);
    wait for 1 ns;
    rel := abs (to_real(acc) - expected) / abs (expected);
    report "sum " & to_string(to_real(acc), "%.6g") & " expected " & to_string(expected, "%.6g")
      & " relative error small " & boolean'image(rel < 1.0e-6) & " bits " & to_hstring(to_slv(acc));
    report "as float16 " & to_string(acc_half) & " = " & real'image(to_real(acc_half)) & " class "
      & valid_fpstate'image(classfp(acc_half));

    -- Special values through the pipeline.
    clear <= '1';
    wait until rising_edge(clk);
    clear <= '0';
    a <= pos_inffp(a);
    b <= to_float(-2.0, b);
    valid <= '1';
    wait until rising_edge(clk);
    valid <= '0';
    wait until rising_edge(clk);
    wait until rising_edge(clk);
    wait for 1 ns;
    report "inf * -2: " & valid_fpstate'image(classfp(acc)) & " " & to_string(acc);
    a <= neg_inffp(a);
    b <= to_float(1.0, b);
    valid <= '1';
    wait until rising_edge(clk);
    valid <= '0';
    wait until rising_edge(clk);
    wait until rising_edge(clk);
    wait for 1 ns;
    report "-inf + -inf: " & valid_fpstate'image(classfp(acc)) & ", then + inf";
    a <= pos_inffp(a);
    valid <= '1';
    wait until rising_edge(clk);
    valid <= '0';
    wait until rising_edge(clk);
    wait until rising_edge(clk);
    wait for 1 ns;
    report "-inf + inf: " & valid_fpstate'image(classfp(acc)) & " isnan " & boolean'image(isnan(acc));

    x := to_float(1.0e-40, x);
    report "1e-40 in float32: " & valid_fpstate'image(classfp(x)) & " " & to_hstring(to_slv(x)) & " back "
      & to_string(to_real(x), "%.3e");
    x := -zerofp(x);
    report "negative zero: " & valid_fpstate'image(classfp(x)) & " equal to zero " & boolean'image(x = zerofp(x));
    x := to_float(65520.0, x);
    report "65520 to float16: " & valid_fpstate'image(classfp(resize(x, 5, 10))) & ", 65504: "
      & real'image(to_real(resize(to_float(65504.0, x), 5, 10)));
    report "rounding 1.0009765625+2**-11 to float16: " & to_string(resize(to_float(1.0 + 2.0 ** (-10) + 2.0 ** (-11), x), 5, 10))
      & " truncated " & to_string(resize(to_float(1.0 + 2.0 ** (-10) + 2.0 ** (-11), x), 5, 10, round_style => round_zero));
    done <= true;
    wait;
  end process;
end architecture;
