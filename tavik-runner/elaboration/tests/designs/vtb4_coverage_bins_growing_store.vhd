-- A functional-coverage model as a protected type: named bins with ranges kept in an access to an array
-- of records that doubles when full (copy and deallocate), bin names held as access to string, hits
-- sampled from a random stimulus, a report of each bin built in a line and returned as a string, the
-- coverage percentage as a real, and the least-covered bin found for directed stimulus.
library ieee;
use ieee.math_real.all;
use std.textio.all;

entity tb is
end entity;

architecture bench of tb is
  type string_ptr is access string;
  type bin_t is record
    name : string_ptr;
    lo, hi : integer;
    hits : natural;
  end record;
  type bins_t is array (natural range <>) of bin_t;
  type bins_ptr is access bins_t;

  type coverage_t is protected
    procedure add_bin(name : string; lo, hi : integer);
    procedure sample(x : integer);
    impure function count return natural;
    impure function coverage(goal : positive) return real;
    impure function least return string;
    impure function describe(i : natural) return string;
  end protected;

  type coverage_t is protected body
    variable bins : bins_ptr := new bins_t(0 to 1);
    variable n : natural := 0;
    variable growths : natural := 0;

    procedure add_bin(name : string; lo, hi : integer) is
      variable bigger : bins_ptr;
    begin
      if n = bins'length then
        bigger := new bins_t(0 to 2 * bins'length - 1);
        bigger(0 to n - 1) := bins.all;
        deallocate(bins);
        bins := bigger;
        growths := growths + 1;
      end if;
      bins(n) := (new string'(name), lo, hi, 0);
      n := n + 1;
    end procedure;

    procedure sample(x : integer) is
    begin
      for i in 0 to n - 1 loop
        if x >= bins(i).lo and x <= bins(i).hi then
          bins(i).hits := bins(i).hits + 1;
        end if;
      end loop;
    end procedure;

    impure function count return natural is
    begin
      return n;
    end function;

    impure function coverage(goal : positive) return real is
      variable covered : natural := 0;
    begin
      for i in 0 to n - 1 loop
        if bins(i).hits >= goal then
          covered := covered + 1;
        end if;
      end loop;
      return 100.0 * real(covered) / real(n);
    end function;

    impure function least return string is
      variable best : natural := 0;
    begin
      for i in 1 to n - 1 loop
        if bins(i).hits < bins(best).hits then
          best := i;
        end if;
      end loop;
      return bins(best).name.all;
    end function;

    impure function describe(i : natural) return string is
      variable l : line;
    begin
      write(l, bins(i).name.all, left, 8);
      write(l, string'(" ["));
      write(l, bins(i).lo);
      write(l, string'(", "));
      write(l, bins(i).hi);
      write(l, string'("] hits "));
      write(l, bins(i).hits, right, 4);
      write(l, string'(" of "));
      write(l, n);
      write(l, string'(" bins after "));
      write(l, growths);
      write(l, string'(" growths"));
      return l.all;
    end function;
  end protected body;

  shared variable cov : coverage_t;
begin
  main : process
    variable s1, s2 : positive := 5;
    variable r : real;
    variable x : integer;
  begin
    cov.add_bin("zero", 0, 0);
    cov.add_bin("small", 1, 9);
    cov.add_bin("medium", 10, 99);
    cov.add_bin("large", 100, 999);
    cov.add_bin("huge", 1000, integer'high);
    cov.add_bin("negative", integer'low, -1);
    for i in 1 to 200 loop
      uniform(s1, s2, r);
      x := integer(r * 1200.0) - 50;
      cov.sample(x);
    end loop;
    for i in 0 to cov.count - 1 loop
      report cov.describe(i);
    end loop;
    report "coverage at goal 5: " & real'image(cov.coverage(5)) & "%, least covered " & cov.least;
    -- Directed stimulus for the least covered bin.
    while cov.coverage(5) < 100.0 loop
      if cov.least = "zero" then
        cov.sample(0);
      else
        cov.sample(5);
      end if;
    end loop;
    report "after directed stimulus: " & real'image(cov.coverage(5)) & "%, " & cov.describe(0) & "; " &
      cov.describe(1);
    wait;
  end process;
end architecture;
