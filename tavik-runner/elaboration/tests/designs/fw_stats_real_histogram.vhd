-- Running statistics in a protected type: count, mean, variance (Welford), min/max with the sample
-- index, a fixed-bin histogram drawn as bars, and real formatting with a digit count.
library ieee;
use ieee.math_real.all;
use std.textio.all;

package stats_pkg is
  type stats_t is protected
    procedure reset(lo, hi : real; bins : positive);
    procedure add(x : real);
    impure function count return natural;
    impure function mean return real;
    impure function variance return real;
    impure function stddev return real;
    impure function minimum return real;
    impure function maximum return real;
    impure function argmax return natural;
    procedure draw(width : positive := 20);
  end protected;

  function fmt(x : real; digits : natural := 3) return string;
end package;

package body stats_pkg is
  function fmt(x : real; digits : natural := 3) return string is
  begin
    return to_string(x, digits);
  end function;

  type stats_t is protected body
    variable n : natural := 0;
    variable m, s2 : real := 0.0;
    variable lo_seen, hi_seen : real := 0.0;
    variable hi_index : natural := 0;
    variable h_lo, h_hi : real := 0.0;
    variable hist : integer_vector(0 to 15) := (others => 0);
    variable nbins : positive := 1;
    variable outside : natural := 0;

    procedure reset(lo, hi : real; bins : positive) is
    begin
      assert bins <= hist'length report "at most 16 bins" severity failure;
      n := 0;
      m := 0.0;
      s2 := 0.0;
      h_lo := lo;
      h_hi := hi;
      nbins := bins;
      hist := (others => 0);
      outside := 0;
    end procedure;

    procedure add(x : real) is
      variable delta : real;
      variable b : integer;
    begin
      n := n + 1;
      delta := x - m;
      m := m + delta / real(n);
      s2 := s2 + delta * (x - m);
      if n = 1 or x < lo_seen then
        lo_seen := x;
      end if;
      if n = 1 or x > hi_seen then
        hi_seen := x;
        hi_index := n;
      end if;
      if x < h_lo or x >= h_hi then
        outside := outside + 1;
      else
        b := integer(floor((x - h_lo) / (h_hi - h_lo) * real(nbins)));
        hist(b) := hist(b) + 1;
      end if;
    end procedure;

    impure function count return natural is
    begin
      return n;
    end function;

    impure function mean return real is
    begin
      return m;
    end function;

    impure function variance return real is
    begin
      if n < 2 then
        return 0.0;
      end if;
      return s2 / real(n - 1);
    end function;

    impure function stddev return real is
    begin
      return sqrt(variance);
    end function;

    impure function minimum return real is
    begin
      return lo_seen;
    end function;

    impure function maximum return real is
    begin
      return hi_seen;
    end function;

    impure function argmax return natural is
    begin
      return hi_index;
    end function;

    procedure draw(width : positive := 20) is
      variable l : line;
      variable peak : natural := 1;
      variable edge : real;
    begin
      for i in 0 to nbins - 1 loop
        if hist(i) > peak then
          peak := hist(i);
        end if;
      end loop;
      for i in 0 to nbins - 1 loop
        edge := h_lo + (h_hi - h_lo) * real(i) / real(nbins);
        write(l, fmt(edge, 2), right, 7);
        write(l, string'(" |"));
        write(l, string'(1 to hist(i) * width / peak => '#'));
        write(l, ' ' & integer'image(hist(i)));
        writeline(output, l);
      end loop;
      write(l, "outside " & integer'image(outside));
      writeline(output, l);
    end procedure;
  end protected body;
end package body;

library ieee;
use ieee.math_real.all;
use std.textio.all;
use work.stats_pkg.all;

entity tb is
end entity;

architecture test of tb is
  shared variable latency : stats_t;
begin
  process
    variable seed1 : positive := 7;
    variable seed2 : positive := 99;
    variable r, x : real;
    variable l : line;
  begin
    latency.reset(0.0, 10.0, 5);
    for i in 1 to 200 loop
      uniform(seed1, seed2, r);
      x := 5.0 + 3.0 * (r - 0.5) + 2.0 * sin(real(i) * 0.3);
      latency.add(x);
    end loop;
    latency.add(12.5);
    latency.add(-0.25);
    write(l, "n=" & integer'image(latency.count) & " mean=" & fmt(latency.mean) & " sd=" & fmt(latency.stddev, 4) &
      " min=" & fmt(latency.minimum, 2) & " max=" & fmt(latency.maximum, 1) & " at " & integer'image(latency.argmax));
    writeline(output, l);
    latency.draw;
    latency.reset(-1.0, 1.0, 4);
    latency.add(0.5);
    write(l, "single: mean " & fmt(latency.mean, 1) & " var " & fmt(latency.variance) & " " & fmt(MATH_PI, 5));
    writeline(output, l);
    latency.draw(width => 4);
    assert abs (latency.mean - 0.5) < 1.0e-12 severity error;
    wait;
  end process;
end architecture;
