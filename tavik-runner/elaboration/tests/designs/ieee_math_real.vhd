-- math_real and numeric_std_unsigned, and clock edges of a counter.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std_unsigned.all;
use ieee.math_real.all;
entity tb is
end entity;
architecture a of tb is
  signal clk : std_logic := '0';
  signal q : std_logic_vector(3 downto 0) := "0000";
begin
  clk <= not clk after 5 ns when now < 40 ns;
  process (clk)
  begin
    if rising_edge(clk) then
      q <= q + 1;
      report "rise " & to_string(q) & " " & integer'image(to_integer(q));
    end if;
    if falling_edge(clk) then
      report "fall";
    end if;
  end process;
  process
    variable v : std_logic_vector(7 downto 0) := x"A5";
    variable seed1, seed2 : positive := 7;
    variable r : real;
  begin
    report "unsigned " & to_string(v + 3) & " " & to_string(to_slv(17, 8)) & " " & to_string(v * x"2")
      & " " & boolean'image(v > 100) & " " & to_string(shift_left(v, 1));
    report "sqrt " & real'image(sqrt(2.0)) & " floor " & real'image(floor(2.7)) & " round " & real'image(round(2.5))
      & " ceil " & real'image(ceil(-2.5)) & " trunc " & real'image(trunc(-2.7));
    report "sin " & real'image(sin(1.0)) & " exp " & real'image(exp(1.0)) & " log " & real'image(log(10.0));
    report "realmax " & real'image(realmax(1.5, 2.5)) & " sign " & real'image(sign(-3.0)) & " mod " & real'image(5.5 mod 2.0);
    for i in 1 to 3 loop
      uniform(seed1, seed2, r);
      report "uniform " & real'image(r);
    end loop;
    wait;
  end process;
end architecture;
