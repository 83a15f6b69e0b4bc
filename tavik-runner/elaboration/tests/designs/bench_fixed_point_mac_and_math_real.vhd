library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.fixed_pkg.all;
use ieee.math_real.all;

entity mac is
  port (clk : in std_logic; a, b : in sfixed(3 downto -4); acc : out sfixed(7 downto -8));
end entity;

architecture rtl of mac is
  signal r : sfixed(7 downto -8) := (others => '0');
begin
  process (clk)
  begin
    if rising_edge(clk) then
      r <= resize(r + a * b, r'high, r'low);
    end if;
  end process;
  acc <= r;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.fixed_pkg.all;
use ieee.math_real.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal a, b : sfixed(3 downto -4) := (others => '0');
  signal acc : sfixed(7 downto -8);
begin
  dut : entity work.mac port map (clk, a, b, acc);
  process
    variable u : ufixed(4 downto -3);
    variable s1 : sfixed(3 downto -4);
    variable seed1, seed2 : positive := 42;
    variable rnd : real;
  begin
    for i in 0 to 4 loop
      a <= to_sfixed(real(i) * 0.75 - 1.0, 3, -4);
      b <= to_sfixed(1.5, b);
      clk <= '1'; wait for 5 ns; clk <= '0'; wait for 5 ns;
      report "a=" & to_string(a) & " acc=" & to_string(acc) & " real=" & real'image(to_real(acc));
    end loop;
    u := to_ufixed(5.625, 4, -3);
    report "u=" & to_string(u) & " hex=" & to_hstring(u) & " int=" & integer'image(to_integer(u))
      & " real=" & real'image(to_real(u));
    s1 := to_sfixed(-2.3125, s1);
    report "s1=" & to_string(s1) & " abs=" & to_string(abs s1) & " neg=" & real'image(to_real(-s1));
    report "sqrt " & real'image(sqrt(2.0)) & " exp " & real'image(exp(1.0)) & " log2 " & real'image(log2(1024.0))
      & " floor " & real'image(floor(-2.5)) & " round " & real'image(round(2.5)) & " trunc " & real'image(trunc(-2.7));
    report "sin " & real'image(sin(MATH_PI / 6.0)) & " cos " & real'image(cos(0.0)) & " atan2 " & real'image(arctan(1.0, 1.0))
      & " pow " & real'image(2.0 ** 0.5) & " ceil " & real'image(ceil(1.1)) & " sign " & real'image(sign(-3.0));
    for i in 1 to 3 loop
      uniform(seed1, seed2, rnd);
      report "rnd " & real'image(rnd) & " " & integer'image(integer(floor(rnd * 100.0)));
    end loop;
    report "realmax " & real'image(realmax(1.5, -2.0)) & " mod " & real'image(5.5 mod 2.0) & " int conv " & integer'image(integer(2.5))
      & " " & integer'image(integer(-2.5)) & " " & integer'image(integer(3.5));
    wait;
  end process;
end architecture;
