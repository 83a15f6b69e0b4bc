library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.fixed_float_types.all;
use ieee.fixed_pkg.all;
use ieee.float_pkg.all;
entity filt is
  port (clk : in std_logic; x : in sfixed(1 downto -10); y : out sfixed(3 downto -10));
end entity;
architecture rtl of filt is
  type coef_t is array (0 to 3) of sfixed(0 downto -8);
  constant C : coef_t := (to_sfixed(0.125, 0, -8), to_sfixed(0.375, 0, -8), to_sfixed(0.375, 0, -8), to_sfixed(0.125, 0, -8));
  type taps_t is array (0 to 3) of sfixed(1 downto -10);
  signal taps : taps_t := (others => (others => '0'));
begin
  process (clk)
    variable acc : sfixed(5 downto -18);
  begin
    if rising_edge(clk) then
      taps <= x & taps(0 to 2);
      acc := (others => '0');
      for i in taps'range loop
        acc := resize(acc + taps(i) * C(i), acc'high, acc'low);
      end loop;
      y <= resize(acc, y'high, y'low);
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.fixed_float_types.all;
use ieee.fixed_pkg.all;
use ieee.float_pkg.all;
use ieee.math_real.all;
entity tb is end entity;
architecture sim of tb is
  signal clk : std_logic := '0';
  signal x : sfixed(1 downto -10) := (others => '0');
  signal y : sfixed(3 downto -10);
  signal stop : boolean := false;
begin
  clk <= not clk after 5 ns when not stop;
  dut : entity work.filt port map (clk, x, y);
  process
    variable h : float(5 downto -10);   -- half precision
    variable f : float32;
    variable d : float64;
    variable uf : ufixed(4 downto -4);
    variable sf : sfixed(3 downto -4);
    variable q : sfixed(9 downto -9);
  begin
    for i in 0 to 7 loop
      x <= to_sfixed(sin(real(i) * MATH_PI / 4.0), x'high, x'low);
      wait until rising_edge(clk);
      wait for 1 ns;
      report "i=" & integer'image(i) & " y=" & to_string(y) & " (" & real'image(to_real(y)) & ")";
    end loop;
    h := to_float(1.0 / 3.0, h'high, -h'low);
    f := to_float(1.0 / 3.0);
    d := to_float(1.0 / 3.0, 11, 52);
    report "half " & to_string(h) & " " & real'image(to_real(h)) & " f32 " & to_hstring(f) & " f64 " & to_hstring(d);
    report "resize f64->f32 " & to_hstring(resize(d, 8, 23)) & " f32->half " & to_string(resize(f, 5, 10));
    f := to_float(std_logic_vector'(x"40490FDB"));
    report "pi? " & real'image(to_real(f)) & " int " & integer'image(to_integer(f)) & " neg " & to_hstring(-f);
    report "cmp " & boolean'image(f > to_float(3.0)) & " " & boolean'image(eq(f, f)) & " max " &
      real'image(to_real(maximum(f, to_float(4.0))));
    uf := from_string("00101.1100", uf'high, uf'low);
    sf := from_hstring("F8", 3, -4);
    report "uf " & to_string(uf) & " " & real'image(to_real(uf)) & " sf " & to_string(sf) & " " & real'image(to_real(sf));
    q := resize(sf / to_sfixed(3, 4, 0), q'high, q'low);
    report "div " & to_string(q) & " " & real'image(to_real(q));
    report "scalb " & to_string(scalb(sf, 2)) & " rem " & to_string(uf rem to_ufixed(2.0, 2, 0));
    report "to_slv " & to_string(to_slv(sf)) & " to_ufixed(unsigned) " & to_string(to_ufixed(unsigned'("1011")));
    report "saturate " & to_string(to_sfixed(100.0, 4, -4, fixed_saturate, fixed_round)) &
      " round " & to_string(to_sfixed(1.03125, 4, -4, fixed_saturate, fixed_round)) &
      " trunc " & to_string(to_sfixed(1.03125, 4, -4, fixed_saturate, fixed_truncate));
    stop <= true;
    wait;
  end process;
end architecture;
