library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.fixed_pkg.all;
use ieee.float_pkg.all;
use ieee.fixed_float_types.all;

entity tb is end entity;
architecture sim of tb is
  signal clk : std_logic := '0';
  signal acc : sfixed(7 downto -8) := (others => '0');
  signal coef : sfixed(1 downto -6) := to_sfixed(0.75, 1, -6);
  signal sample : sfixed(3 downto -4) := (others => '0');
  signal running : boolean := true;
begin
  clk <= not clk after 5 ns when running;

  mac : process (clk)
  begin
    if rising_edge(clk) then
      acc <= resize(acc + coef * sample, acc'high, acc'low);
    end if;
  end process;

  process
    variable a : sfixed(4 downto -4);
    variable b : sfixed(4 downto -4);
    variable p : sfixed(9 downto -8);
    variable u : ufixed(3 downto -3);
    variable f, g, h : float32;
    variable d : float64;
    variable q : sfixed(4 downto -4);
  begin
    a := to_sfixed(3.3125, a);
    b := to_sfixed(-1.5, 4, -4);
    p := a * b;
    report "a=" & to_string(a) & " b=" & to_string(b) & " p=" & to_string(p);
    report "p real " & real'image(to_real(p));
    q := resize(p, q, fixed_saturate, fixed_truncate);
    report "q sat " & to_string(q) & " = " & real'image(to_real(q));
    q := resize(a / b, 4, -4);
    report "a/b " & real'image(to_real(q)) & " hex " & to_hstring(q);
    u := to_ufixed(5.625, 3, -3);
    report "u " & to_string(u) & " int " & integer'image(to_integer(u)) & " oct " & to_ostring(u);
    report "a+b " & to_string(a + b) & " abs " & to_string(abs b) & " neg " & to_string(-a);
    report "cmp " & boolean'image(a > b) & " " & boolean'image(a = to_sfixed(3.3125, a));
    f := to_float(1.25, f);
    g := to_float(-0.375, g);
    h := f * g + f;
    report "h " & to_string(h) & " real " & real'image(to_real(h));
    d := to_float(3.0, 11, 52);
    d := d / to_float(7.0, 11, 52);
    report "d " & real'image(to_real(d));
    report "f hex " & to_hstring(f) & " sqrt-ish " & real'image(to_real(f * f));
    report "float cmp " & boolean'image(f > g) & " " & boolean'image(h = to_float(0.78125, h));
    report "int to float " & to_string(to_float(-7, 8, 23));
    for i in 1 to 8 loop
      sample <= to_sfixed(real(i) * 0.5 - 1.0, sample);
      wait until rising_edge(clk);
    end loop;
    wait until rising_edge(clk);
    report "acc " & to_string(acc) & " = " & real'image(to_real(acc));
    running <= false;
    wait;
  end process;
end architecture;
