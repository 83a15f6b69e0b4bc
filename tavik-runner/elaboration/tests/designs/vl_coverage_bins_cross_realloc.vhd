library ieee;
use ieee.std_logic_1164.all;
use ieee.math_real.all;
use std.textio.all;

package cov_pkg is
  type range_t is record
    min, max : integer;
  end record;
  type range_array_t is array (natural range <>) of range_t;

  type bin_t is record
    name : line;
    ranges : range_array_t(0 to 1);   -- one range per axis; axis 1 unused on point bins
    count : natural;
    goal : positive;
    illegal : boolean;
  end record;
  type bin_array_t is array (natural range <>) of bin_t;
  type bin_array_ptr is access bin_array_t;

  function bin(min, max : integer) return range_t;

  type cov_t is protected
    procedure set_name(n : string);
    procedure add_bin(n : string; r : range_t; goal : positive := 1; illegal : boolean := false);
    procedure add_bins(min, max : integer; count : positive; goal : positive := 1);
    procedure add_cross(n : string; a, b : range_t; goal : positive := 1);
    procedure icover(v : integer);
    procedure icover(a, b : integer);
    impure function is_covered return boolean;
    impure function coverage return real;
    impure function num_bins return natural;
    impure function illegal_hits return natural;
    procedure write_report;
    procedure clear;
  end protected;
end package;

package body cov_pkg is
  function bin(min, max : integer) return range_t is
  begin
    return (min, max);
  end function;

  type cov_t is protected body
    variable name : line := new string'("cov");
    variable bins : bin_array_ptr := null;
    variable used : natural := 0;
    variable illegal : natural := 0;
    variable dims : natural := 0;

    procedure set_name(n : string) is
    begin
      deallocate(name);
      name := new string'(n);
    end procedure;

    procedure grow is
      variable old : bin_array_ptr := bins;
    begin
      if bins = null then
        bins := new bin_array_t(0 to 1);
      elsif used = bins'length then
        bins := new bin_array_t(0 to 2 * old'length - 1);
        bins(0 to used - 1) := old(0 to used - 1);
        deallocate(old);
      end if;
    end procedure;

    procedure push(n : string; a, b : range_t; goal : positive; ill : boolean) is
    begin
      grow;
      bins(used) := (name => new string'(n), ranges => (a, b), count => 0, goal => goal, illegal => ill);
      used := used + 1;
    end procedure;

    procedure add_bin(n : string; r : range_t; goal : positive := 1; illegal : boolean := false) is
    begin
      dims := 1;
      push(n, r, (0, 0), goal, illegal);
    end procedure;

    procedure add_bins(min, max : integer; count : positive; goal : positive := 1) is
      variable span : natural := max - min + 1;
      variable lo, hi : integer;
    begin
      for i in 0 to count - 1 loop
        lo := min + (span * i) / count;
        hi := min + (span * (i + 1)) / count - 1;
        add_bin("bin" & integer'image(lo) & "_" & integer'image(hi), (lo, hi), goal);
      end loop;
    end procedure;

    procedure add_cross(n : string; a, b : range_t; goal : positive := 1) is
    begin
      dims := 2;
      push(n, a, b, goal, false);
    end procedure;

    function inside(v : integer; r : range_t) return boolean is
    begin
      return v >= r.min and v <= r.max;
    end function;

    procedure hit(i : natural) is
    begin
      bins(i).count := bins(i).count + 1;
      if bins(i).illegal then
        illegal := illegal + 1;
        report name.all & ": illegal bin " & bins(i).name.all & " hit" severity error;
      end if;
    end procedure;

    procedure icover(v : integer) is
    begin
      for i in 0 to used - 1 loop
        if inside(v, bins(i).ranges(0)) then
          hit(i);
        end if;
      end loop;
    end procedure;

    procedure icover(a, b : integer) is
    begin
      for i in 0 to used - 1 loop
        if inside(a, bins(i).ranges(0)) and inside(b, bins(i).ranges(1)) then
          hit(i);
        end if;
      end loop;
    end procedure;

    impure function is_covered return boolean is
    begin
      for i in 0 to used - 1 loop
        if not bins(i).illegal and bins(i).count < bins(i).goal then
          return false;
        end if;
      end loop;
      return true;
    end function;

    impure function coverage return real is
      variable got, want : real := 0.0;
    begin
      for i in 0 to used - 1 loop
        if not bins(i).illegal then
          want := want + real(bins(i).goal);
          got := got + real(minimum(bins(i).count, bins(i).goal));
        end if;
      end loop;
      if want = 0.0 then
        return 100.0;
      end if;
      return 100.0 * got / want;
    end function;

    impure function num_bins return natural is
    begin
      return used;
    end function;

    impure function illegal_hits return natural is
    begin
      return illegal;
    end function;

    procedure write_report is
      variable l : line;
    begin
      write(l, "%% coverage " & name.all & ": " & integer'image(used) & " bins, ");
      write(l, coverage, right, 6, 2);
      write(l, string'("%"));
      writeline(output, l);
      for i in 0 to used - 1 loop
        write(l, string'("%%   "));
        write(l, bins(i).name.all, left, 12);
        write(l, string'(" ["));
        write(l, bins(i).ranges(0).min);
        write(l, string'(":"));
        write(l, bins(i).ranges(0).max);
        if dims = 2 then
          write(l, string'("] x ["));
          write(l, bins(i).ranges(1).min);
          write(l, string'(":"));
          write(l, bins(i).ranges(1).max);
        end if;
        write(l, string'("] "));
        write(l, bins(i).count, right, 4);
        write(l, string'("/"));
        write(l, bins(i).goal);
        if bins(i).illegal then
          write(l, string'(" ILLEGAL"));
        elsif bins(i).count >= bins(i).goal then
          write(l, string'(" covered"));
        end if;
        writeline(output, l);
      end loop;
    end procedure;

    procedure clear is
    begin
      if bins /= null then
        for i in 0 to used - 1 loop
          deallocate(bins(i).name);
        end loop;
        deallocate(bins);
      end if;
      used := 0;
      illegal := 0;
    end procedure;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;
use std.textio.all;
use work.cov_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  shared variable len_cov : cov_t;
  shared variable kind_len : cov_t;
  signal clk : std_logic := '0';
  signal len : natural range 0 to 255 := 0;
  signal kind : natural range 0 to 3 := 0;
  signal done : boolean := false;
begin
  clk <= not clk after 5 ns when not done;

  stim : process
    variable s1, s2 : positive := 42;
    variable r : real;
    variable cycles : natural := 0;
  begin
    len_cov.set_name("length");
    len_cov.add_bin("zero", bin(0, 0));
    len_cov.add_bins(1, 64, 4, goal => 2);
    len_cov.add_bin("big", bin(65, 250), goal => 3);
    len_cov.add_bin("bad", bin(251, 255), illegal => true);
    kind_len.set_name("kind x len");
    for k in 0 to 3 loop
      kind_len.add_cross("k" & integer'image(k) & "_short", bin(k, k), bin(0, 31));
      kind_len.add_cross("k" & integer'image(k) & "_long", bin(k, k), bin(32, 255), goal => 2);
    end loop;
    while not (len_cov.is_covered and kind_len.is_covered) and cycles < 500 loop
      uniform(s1, s2, r);
      len <= integer(trunc(r * 256.0));
      uniform(s1, s2, r);
      kind <= integer(trunc(r * 4.0));
      wait until rising_edge(clk);
      cycles := cycles + 1;
    end loop;
    report "covered after " & integer'image(cycles) & " cycles, bins " & integer'image(len_cov.num_bins)
      & " + " & integer'image(kind_len.num_bins);
    done <= true;
    wait for 1 ns;
    len_cov.write_report;
    kind_len.write_report;
    report "illegal hits " & integer'image(len_cov.illegal_hits);
    len_cov.clear;
    report "after clear bins " & integer'image(len_cov.num_bins) & " covered " & boolean'image(len_cov.is_covered);
    wait;
  end process;

  sample : process (clk)
  begin
    if rising_edge(clk) then
      len_cov.icover(len);
      kind_len.icover(kind, len);
    end if;
  end process;
end architecture;
