-- Random stimulus from uniform with seeds kept in a record, scaled into ranges, a histogram of the
-- values, sums of uniforms for a bell shape, and printed moments with trunc, round, sign, realmax,
-- arctan, arccos and the modulo and remainder of reals.
library ieee;
use ieee.math_real.all;

entity tb is
end entity;

architecture sim of tb is
  type seeds_t is record
    s1, s2 : positive;
  end record;

  procedure rand_int(variable seeds : inout seeds_t; lo, hi : integer; variable x : out integer) is
    variable u : real;
  begin
    uniform(seeds.s1, seeds.s2, u);
    x := lo + integer(trunc(u * real(hi - lo + 1)));
  end procedure;

  impure function bar(n : natural) return string is
    variable s : string(1 to n) := (others => '*');
  begin
    return s;
  end function;
begin
  process
    variable seeds : seeds_t := (1, 1);
    type hist_t is array (0 to 9) of natural;
    variable hist : hist_t := (others => 0);
    variable x : integer;
    variable u, acc, mean, var_sum : real;
    variable samples : real_vector(1 to 200);
  begin
    for i in 1 to 200 loop
      rand_int(seeds, 0, 9, x);
      hist(x) := hist(x) + 1;
    end loop;
    for b in hist'range loop
      report integer'image(b) & " " & bar(hist(b) / 2) & " " & integer'image(hist(b));
    end loop;
    for i in samples'range loop
      acc := 0.0;
      for k in 1 to 4 loop
        uniform(seeds.s1, seeds.s2, u);
        acc := acc + u;
      end loop;
      samples(i) := acc - 2.0;
    end loop;
    mean := 0.0;
    for i in samples'range loop
      mean := mean + samples(i);
    end loop;
    mean := mean / real(samples'length);
    var_sum := 0.0;
    for i in samples'range loop
      var_sum := var_sum + (samples(i) - mean) ** 2;
    end loop;
    report "mean " & to_string(mean, 4) & " variance " & to_string(var_sum / real(samples'length), 4)
      & " seeds " & integer'image(seeds.s1) & " " & integer'image(seeds.s2);
    report "trunc " & to_string(trunc(-2.7), 1) & " round " & to_string(round(2.5), 1) & " sign "
      & to_string(sign(-0.1), 1) & " mod " & to_string(5.5 mod 2.0, 2) & " min "
      & to_string(realmin(-5.5, 1.0), 2) & " " & to_string(-5.5 mod 2.0, 2);
    report "arctan " & to_string(arctan(1.0, 1.0) * 4.0, 5) & " arccos " & to_string(arccos(0.0), 5)
      & " tanh " & to_string(tanh(0.5), 5) & " cbrt " & to_string(cbrt(27.0), 5) & " max "
      & boolean'image(realmax(1.0, 2.0) = 2.0);
    wait;
  end process;
end architecture;
