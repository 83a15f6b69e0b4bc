-- A floating-point multiply-accumulate unit in ieee.float_pkg: float32 operands, a clocked accumulator
-- with clear, and a bench that sums series whose exact values are known (harmonic partial sums checked
-- against math_real within float32 precision, a dot product of small integers that must be exact, and
-- special values: infinities, a NaN from inf - inf, and a signed zero).
library ieee;
use ieee.std_logic_1164.all;
use ieee.float_pkg.all;

entity fmac is
  port (clk, clear, enable : in std_logic; a, b : in float32; acc : out float32; invalid : out std_logic);
end entity;

architecture rtl of fmac is
  signal sum : float32 := (others => '0');
  signal nan_seen : std_logic := '0';
begin
  acc <= sum;
  invalid <= nan_seen;

  process (clk)
    variable next_sum : float32;
  begin
    if rising_edge(clk) then
      if clear = '1' then
        sum <= zerofp;
        nan_seen <= '0';
      elsif enable = '1' then
        next_sum := sum + a * b;
        if isnan(next_sum) then
          nan_seen <= '1';
        end if;
        sum <= next_sum;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.float_pkg.all;
use ieee.math_real.all;

entity tb is
end entity;

architecture bench of tb is
  signal clk : std_logic := '0';
  signal clear, enable, invalid : std_logic := '0';
  signal a, b, acc : float32 := (others => '0');
  signal stop : boolean := false;
begin
  clk <= not clk after 5 ns when not stop else '0';
  dut : entity work.fmac port map (clk, clear, enable, a, b, acc, invalid);

  process
    variable expected : real;
    variable errors : natural := 0;
    variable wide : float64;
    variable root : float32;
    variable bits : std_logic_vector(31 downto 0);

    procedure restart is
    begin
      clear <= '1';
      enable <= '0';
      wait until rising_edge(clk);
      clear <= '0';
    end procedure;

    procedure mac(x, y : real) is
    begin
      a <= to_float(x, a);
      b <= to_float(y, b);
      enable <= '1';
      wait until rising_edge(clk);
      enable <= '0';
    end procedure;

    procedure check(what : string; want : real; tolerance : real) is
      variable got : real;
    begin
      wait until falling_edge(clk);
      got := to_real(acc);
      if abs (got - want) > tolerance then
        errors := errors + 1;
        report what & ": " & real'image(got) & ", expected " & real'image(want) severity error;
      else
        report what & ": " & to_string(acc) & " = " & real'image(got);
      end if;
    end procedure;
  begin
    assert to_real(to_float(1.5, 8, 23)) = 1.5 report "round trip" severity error;
    assert to_string(to_float(-2.0, 8, 23)) = "1:10000000:00000000000000000000000"
      report "to_string of float32: " & to_string(to_float(-2.0, 8, 23)) severity error;
    wait until rising_edge(clk);

    restart;
    expected := 0.0;
    for k in 1 to 20 loop
      mac(1.0, 1.0 / real(k));
      expected := expected + 1.0 / real(k);
    end loop;
    check("harmonic H20", expected, 1.0e-5);

    restart;
    for k in 1 to 10 loop
      mac(real(k), real(11 - k));
    end loop;
    check("dot product", 220.0, 0.0);

    restart;
    mac(1.0e30, 1.0e30);
    wait until falling_edge(clk);
    assert classfp(acc) = pos_inf and not isnan(acc) report "overflow to infinity" severity error;
    report "overflow: " & to_string(acc) & ", class " & valid_fpstate'image(classfp(acc));
    a <= neg_inffp(a'high, -a'low);
    b <= to_float(1.0, b);
    enable <= '1';
    wait until rising_edge(clk);
    enable <= '0';
    wait until falling_edge(clk);
    assert isnan(acc) and invalid = '1' report "inf - inf is not a NaN" severity error;
    report "inf - inf: class " & valid_fpstate'image(classfp(acc)) & ", invalid " & std_logic'image(invalid);

    restart;
    mac(-0.0, 1.0);
    mac(-1.0, 0.0);
    wait until falling_edge(clk);
    report "signed zero sum: class " & valid_fpstate'image(classfp(acc));

    restart;
    mac(0.1, 3.0);
    mac(-0.3, 1.0);
    check("cancellation", 0.0, 1.0e-7);

    -- conversions around the accumulator: wider format, integers, raw bits, Newton square root
    restart;
    for k in 1 to 8 loop
      mac(real(k), 0.125);
    end loop;
    wait until falling_edge(clk);
    wide := resize(acc, 11, 52);
    assert to_real(wide) = 4.5 report "resize to float64: " & real'image(to_real(wide)) severity error;
    assert to_integer(acc) = 4 and to_integer(acc + to_float(0.5, acc)) = 5
      report "to_integer rounds to nearest even: " & integer'image(to_integer(acc)) severity error;
    bits := to_slv(acc);
    assert to_float(bits, 8, 23) = acc and to_hstring(bits) = "40900000"
      report "raw bits " & to_hstring(bits) severity error;
    root := to_float(1.0, root);
    for i in 1 to 6 loop
      root := (root + acc / root) / to_float(2.0, root);
    end loop;
    report "sqrt(" & real'image(to_real(acc)) & ") ~ " & real'image(to_real(root)) & ", float64 "
           & to_string(wide)(1 to 14) & "...";
    assert abs (to_real(root) - sqrt(4.5)) < 1.0e-6 report "newton square root" severity error;

    report "float accumulator: " & integer'image(errors) & " errors";
    stop <= true;
    wait;
  end process;
end architecture;
