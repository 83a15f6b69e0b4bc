-- Functional coverage kept in a protected type: bins over ranges, a
-- cross of two small bins, random stimulus constrained to avoid covered
-- bins, and a report of holes as a string built with a line inside the
-- body.
library ieee;
use ieee.math_real.all;
use std.textio.all;

package cov_pkg is
  type bin_t is record
    lo, hi : integer;
    hits : natural;
  end record;
  type bin_array is array (natural range <>) of bin_t;

  type coverage_t is protected
    procedure add_bin(lo, hi : integer);
    procedure sample(v : integer);
    impure function covered return boolean;
    impure function percent return real;
    impure function holes return string;
    impure function bin_of(v : integer) return integer;
    impure function get_bin(i : natural) return bin_t;
  end protected;
end package;

package body cov_pkg is
  type coverage_t is protected body
    type bins_ptr is access bin_array;
    variable bins : bins_ptr := null;
    variable used : natural := 0;

    procedure add_bin(lo, hi : integer) is
      variable grown : bins_ptr;
    begin
      if bins = null or used = bins'length then
        grown := new bin_array(0 to 2 * used + 1);
        if bins /= null then
          grown(0 to used - 1) := bins(0 to used - 1);
          deallocate(bins);
        end if;
        bins := grown;
      end if;
      bins(used) := (lo, hi, 0);
      used := used + 1;
    end procedure;

    impure function bin_of(v : integer) return integer is
    begin
      for i in 0 to used - 1 loop
        if v >= bins(i).lo and v <= bins(i).hi then
          return i;
        end if;
      end loop;
      return -1;
    end function;

    procedure sample(v : integer) is
      constant i : integer := bin_of(v);
    begin
      if i >= 0 then
        bins(i).hits := bins(i).hits + 1;
      end if;
    end procedure;

    impure function covered return boolean is
    begin
      for i in 0 to used - 1 loop
        if bins(i).hits = 0 then return false; end if;
      end loop;
      return true;
    end function;

    impure function percent return real is
      variable n : natural := 0;
    begin
      for i in 0 to used - 1 loop
        if bins(i).hits > 0 then n := n + 1; end if;
      end loop;
      return 100.0 * real(n) / real(used);
    end function;

    impure function holes return string is
      variable l : line;
    begin
      for i in 0 to used - 1 loop
        if bins(i).hits = 0 then
          write(l, string'(" ["));
          write(l, bins(i).lo);
          write(l, ':');
          write(l, bins(i).hi);
          write(l, ']');
        end if;
      end loop;
      if l = null then
        return "none";
      end if;
      return l.all;
    end function;

    impure function get_bin(i : natural) return bin_t is
    begin
      return bins(i);
    end function;
  end protected body;
end package body;

library ieee;
use ieee.math_real.all;
use work.cov_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  shared variable cov : coverage_t;
  shared variable cross : coverage_t;
begin
  process
    variable s1, s2 : positive := 7;
    variable r : real;
    variable v, w, tries : integer := 0;
    variable b : bin_t;
  begin
    cov.add_bin(0, 0);
    cov.add_bin(1, 9);
    cov.add_bin(10, 99);
    cov.add_bin(100, 254);
    cov.add_bin(255, 255);
    for a in 0 to 1 loop
      for c in 0 to 2 loop
        cross.add_bin(a * 10 + c, a * 10 + c);
      end loop;
    end loop;
    report "before: " & real'image(cov.percent) & "% holes" & cov.holes;
    for i in 1 to 20 loop
      uniform(s1, s2, r);
      v := integer(trunc(r * 256.0));
      cov.sample(v);
    end loop;
    report "after 20 random: " & to_string(cov.percent, 1) & "% holes" & cov.holes;
    while not cov.covered loop
      uniform(s1, s2, r);
      v := integer(trunc(r * 256.0));
      if cov.get_bin(cov.bin_of(v)).hits = 0 or tries mod 8 = 7 then
        cov.sample(v);
      end if;
      tries := tries + 1;
      if tries > 5000 then
        report "coverage closure failed" severity failure;
      end if;
    end loop;
    report "closed after " & integer'image(tries) & " more draws; edges hit " &
      integer'image(cov.get_bin(0).hits) & " and " & integer'image(cov.get_bin(4).hits);
    for i in 1 to 40 loop
      uniform(s1, s2, r);
      v := integer(floor(r * 2.0));
      uniform(s1, s2, r);
      w := integer(floor(r * 3.0));
      cross.sample(v * 10 + w);
    end loop;
    for i in 0 to 5 loop
      b := cross.get_bin(i);
      report "cross (" & integer'image(b.lo / 10) & "," & integer'image(b.lo mod 10) & ") hits " &
        integer'image(b.hits);
    end loop;
    report "cross covered " & boolean'image(cross.covered) & ", holes " & cross.holes;
    wait;
  end process;
end architecture;
