library ieee;
use ieee.math_real.all;

entity tb is
end entity tb;

architecture sim of tb is
  type histogram_t is array (0 to 9) of natural;

  function millis(x : real) return integer is
  begin
    return integer(round(x * 1000.0));
  end function millis;
begin
  process
    variable seed1 : positive := 42;
    variable seed2 : positive := 1337;
    variable r : real;
    variable hist : histogram_t := (others => 0);
    variable total, total_sq : real := 0.0;
    variable n : natural := 2000;
    variable mean, variance : real;
    variable lo, hi : real;
    variable bar : string(1 to 40);
  begin
    lo := 1.0;
    hi := 0.0;
    for i in 1 to n loop
      uniform(seed1, seed2, r);
      hist(integer(floor(r * 10.0))) := hist(integer(floor(r * 10.0))) + 1;
      total := total + r;
      total_sq := total_sq + r * r;
      lo := realmin(lo, r);
      hi := realmax(hi, r);
      if i <= 3 then
        report "sample " & integer'image(i) & ": " & integer'image(millis(r)) & "/1000";
      end if;
    end loop;
    mean := total / real(n);
    variance := total_sq / real(n) - mean * mean;
    report "mean " & integer'image(millis(mean)) & "/1000, variance " & integer'image(millis(variance * 10.0))
      & "/10000, min " & integer'image(millis(lo)) & ", max " & integer'image(millis(hi));
    report "seeds now " & integer'image(seed1) & " " & integer'image(seed2);
    for b in hist'range loop
      bar := (others => ' ');
      bar(1 to hist(b) / 10) := (1 to hist(b) / 10 => '#');
      report "bin " & integer'image(b) & " " & bar(1 to hist(b) / 10) & " " & integer'image(hist(b));
    end loop;
    report "sqrt(2) " & integer'image(millis(sqrt(2.0))) & ", exp(1) " & integer'image(millis(exp(1.0)))
      & ", log(10) " & integer'image(millis(log(10.0))) & ", log2(1024) " & integer'image(millis(log2(1024.0)))
      & ", sin(pi/6) " & integer'image(millis(sin(MATH_PI / 6.0))) & ", arctan(1,1) " & integer'image(millis(arctan(1.0, 1.0)))
      & ", 2**0.5 " & integer'image(millis(2.0 ** 0.5)) & ", ceil(-1.5) " & integer'image(integer(ceil(-1.5)))
      & ", trunc(-1.7) " & integer'image(integer(trunc(-1.7))) & ", sign(-3) " & integer'image(integer(sign(-3.0)))
      & ", 7.5 mod 2 " & integer'image(millis(7.5 mod 2.0));
    wait;
  end process;
end architecture sim;
