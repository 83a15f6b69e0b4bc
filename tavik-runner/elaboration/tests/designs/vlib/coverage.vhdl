-- Functional coverage: integer range bins with goals, random choice among the uncovered ones.
library ieee;
use std.textio.all;
library vlib;
use vlib.strutil_pkg.all;

package coverage_pkg is
  type cov_pt is protected
    procedure set_name(name : string);
    procedure init_seed(s : string);
    procedure add_bins(lo, hi : integer; nbins : positive; goal : positive := 1);
    procedure add_bin(lo, hi : integer; goal : positive := 1);
    procedure sample(v : integer);
    impure function rand_int(lo, hi : integer) return integer;
    impure function rand_uncovered return integer;
    impure function is_covered return boolean;
    impure function percent return real;
    procedure write_report;
  end protected;
end package;

package body coverage_pkg is
  type cov_pt is protected body
    type bin_t is record
      lo, hi : integer;
      goal, hits : natural;
    end record;
    type bin_arr is array (natural range <>) of bin_t;
    type bin_arr_ptr is access bin_arr;
    type name_ptr is access string;
    variable bins : bin_arr_ptr;
    variable nb : natural := 0;
    variable name_p : name_ptr;
    variable seed1 : positive := 1;
    variable seed2 : positive := 1;
    variable misses : natural := 0;

    procedure set_name(name : string) is
    begin
      if name_p /= null then
        deallocate(name_p);
      end if;
      name_p := new string'(name);
    end procedure;

    procedure init_seed(s : string) is
      variable h : natural := 7;
    begin
      for i in s'range loop
        h := (h * 31 + character'pos(s(i))) mod 16777213;
      end loop;
      seed1 := h mod 2147483562 + 1;
      seed2 := (h / 3) mod 2147483398 + 1;
    end procedure;

    procedure add_bin(lo, hi : integer; goal : positive := 1) is
      variable grown : bin_arr_ptr;
    begin
      if bins = null then
        bins := new bin_arr(0 to 3);
      elsif nb > bins'high then
        grown := new bin_arr(0 to bins'length * 2 - 1);
        grown(0 to nb - 1) := bins(0 to nb - 1);
        deallocate(bins);
        bins := grown;
      end if;
      bins(nb) := (lo => lo, hi => hi, goal => goal, hits => 0);
      nb := nb + 1;
    end procedure;

    procedure add_bins(lo, hi : integer; nbins : positive; goal : positive := 1) is
      constant width : positive := (hi - lo + 1) / nbins;
      variable b : integer := lo;
    begin
      for i in 1 to nbins loop
        if i = nbins then
          add_bin(b, hi, goal);
        else
          add_bin(b, b + width - 1, goal);
        end if;
        b := b + width;
      end loop;
    end procedure;

    procedure sample(v : integer) is
    begin
      for i in 0 to nb - 1 loop
        if v >= bins(i).lo and v <= bins(i).hi then
          bins(i).hits := bins(i).hits + 1;
          return;
        end if;
      end loop;
      misses := misses + 1;
    end procedure;

    impure function rand_int(lo, hi : integer) return integer is
      variable r : real;
    begin
      ieee.math_real.uniform(seed1, seed2, r);
      return lo + integer(ieee.math_real.trunc(r * real(hi - lo + 1)));
    end function;

    impure function rand_uncovered return integer is
      variable open_count, pick : natural := 0;
    begin
      for i in 0 to nb - 1 loop
        if bins(i).hits < bins(i).goal then
          open_count := open_count + 1;
        end if;
      end loop;
      if open_count = 0 then
        return rand_int(bins(0).lo, bins(nb - 1).hi);
      end if;
      pick := rand_int(1, open_count);
      for i in 0 to nb - 1 loop
        if bins(i).hits < bins(i).goal then
          pick := pick - 1;
          if pick = 0 then
            return rand_int(bins(i).lo, bins(i).hi);
          end if;
        end if;
      end loop;
      return bins(0).lo;
    end function;

    impure function is_covered return boolean is
    begin
      for i in 0 to nb - 1 loop
        if bins(i).hits < bins(i).goal then
          return false;
        end if;
      end loop;
      return true;
    end function;

    impure function percent return real is
      variable done : natural := 0;
    begin
      if nb = 0 then
        return 0.0;
      end if;
      for i in 0 to nb - 1 loop
        if bins(i).hits >= bins(i).goal then
          done := done + 1;
        end if;
      end loop;
      return 100.0 * real(done) / real(nb);
    end function;

    procedure write_report is
      variable l : line;
    begin
      write(l, "coverage " & name_p.all & ": " & to_string(percent, 1) & "% of "
            & integer'image(nb) & " bins, " & integer'image(misses) & " outside");
      writeline(output, l);
      for i in 0 to nb - 1 loop
        write(l, string'("  ["));
        write(l, bins(i).lo, right, 4);
        write(l, string'(" .."));
        write(l, bins(i).hi, right, 4);
        write(l, string'("] hits "));
        write(l, bins(i).hits, right, 3);
        write(l, string'(" / "));
        write(l, bins(i).goal);
        if bins(i).hits >= bins(i).goal then
          write(l, string'("  ok"));
        end if;
        writeline(output, l);
      end loop;
    end procedure;
  end protected body;
end package body;
