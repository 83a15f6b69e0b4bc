-- Randomised stimulus from math_real with fixed seeds: uniform integers in a range, a histogram of
-- buckets, burst lengths from log2 and ceil, a square-root check of a DUT model and a repeatability
-- check of the seeds.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;

entity tb is
end entity;

architecture sim of tb is
  -- The model under test: an integer square root by bisection.
  function isqrt(n : natural) return natural is
    variable lo, hi, mid : natural;
  begin
    lo := 0;
    hi := n + 1;
    while hi - lo > 1 loop
      mid := (lo + hi) / 2;
      if mid * mid <= n then
        lo := mid;
      else
        hi := mid;
      end if;
    end loop;
    return lo;
  end function;

  procedure rand_int(variable s1, s2 : inout positive; lo, hi : integer; variable r : out integer) is
    variable u : real;
  begin
    uniform(s1, s2, u);
    r := lo + integer(floor(u * real(hi - lo + 1)));
  end procedure;

  signal data : unsigned(15 downto 0) := (others => '0');
  signal root : unsigned(7 downto 0);
begin
  root <= to_unsigned(isqrt(to_integer(data)), 8);

  process
    variable s1 : positive := 17;
    variable s2 : positive := 4242;
    variable first, again : integer_vector(0 to 7);
    type hist_t is array (0 to 3) of natural;
    variable hist : hist_t := (others => 0);
    variable r, mismatches, burst : integer := 0;
    variable u : real;
  begin
    for i in first'range loop
      rand_int(s1, s2, -50, 50, first(i));
    end loop;
    s1 := 17;
    s2 := 4242;
    for i in again'range loop
      rand_int(s1, s2, -50, 50, again(i));
    end loop;
    assert first = again report "seeds do not repeat" severity failure;
    report "first draws " & integer'image(first(0)) & " " & integer'image(first(1)) & " " &
      integer'image(first(7)) & ", all within range: " &
      boolean'image(maximum(first) <= 50 and minimum(first) >= -50);
    for i in 1 to 200 loop
      uniform(s1, s2, u);
      assert u > 0.0 and u < 1.0 report "uniform out of (0,1)" severity error;
      hist(integer(floor(u * 4.0))) := hist(integer(floor(u * 4.0))) + 1;
    end loop;
    report "histogram buckets each above 30: " &
      boolean'image(hist(0) > 30 and hist(1) > 30 and hist(2) > 30 and hist(3) > 30) & ", total " &
      integer'image(hist(0) + hist(1) + hist(2) + hist(3));
    for i in 1 to 40 loop
      rand_int(s1, s2, 0, 65535, r);
      data <= to_unsigned(r, 16);
      wait for 1 ns;
      if to_integer(root) /= integer(floor(sqrt(real(r)))) then
        mismatches := mismatches + 1;
        report "sqrt of " & integer'image(r) & ": dut " & integer'image(to_integer(root)) severity error;
      end if;
    end loop;
    report "sqrt mismatches=" & integer'image(mismatches);
    for n in 1 to 6 loop
      burst := integer(ceil(log2(real(n * 5))));
      report "burst for " & integer'image(n * 5) & " beats: " & integer'image(burst) & " address bits, " &
        "round(" & real'image(real(n) * 1.25) & ")=" & real'image(round(real(n) * 1.25));
    end loop;
    report "math constants " & real'image(round(math_pi * 1000.0) / 1000.0) & " " &
      real'image(round(exp(1.0) * 1.0e4) / 1.0e4);
    wait;
  end process;
end architecture;
