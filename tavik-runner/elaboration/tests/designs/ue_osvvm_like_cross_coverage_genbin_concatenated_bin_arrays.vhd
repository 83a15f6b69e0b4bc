-- A cross-coverage model in the style of OSVVM's: bins are made by GenBin-like functions that return
-- arrays of range records, joined with "&", crossed into a protected model that samples points, counts
-- hits per cross bin, reports holes and picks the next stimulus from the least-covered bin.
library ieee;
use ieee.std_logic_1164.all;
use ieee.math_real.all;

package cov_pkg is
  type range_t is record
    lo, hi : integer;
  end record;
  type bin_array is array (natural range <>) of range_t;
  function gen_bin(lo, hi : integer; count : positive := 1) return bin_array;
  function gen_bin(v : integer) return bin_array;
  constant ILLEGAL : bin_array(0 to 0) := (0 => (integer'low, integer'low));

  type cross_t is protected
    procedure add_cross(a, b : bin_array; goal : positive);
    procedure sample(x, y : integer);
    impure function is_covered return boolean;
    impure function holes return natural;
    impure function least_covered return integer_vector;
    procedure write_bins;
  end protected;
end package;

package body cov_pkg is
  function gen_bin(lo, hi : integer; count : positive := 1) return bin_array is
    variable r : bin_array(0 to count - 1);
    constant width : integer := (hi - lo + 1) / count;
  begin
    for i in r'range loop
      r(i).lo := lo + i * width;
      r(i).hi := lo + (i + 1) * width - 1;
    end loop;
    r(r'high).hi := hi;
    return r;
  end function;

  function gen_bin(v : integer) return bin_array is
  begin
    return (0 => (v, v));
  end function;

  type cross_t is protected body
    type count_array is array (natural range <>, natural range <>) of natural;
    type count_ptr is access count_array;
    type bins_ptr is access bin_array;
    variable xs, ys : bins_ptr;
    variable counts : count_ptr;
    variable goal_hits : positive := 1;
    variable misses : natural := 0;

    procedure add_cross(a, b : bin_array; goal : positive) is
    begin
      xs := new bin_array'(a);
      ys := new bin_array'(b);
      counts := new count_array(a'range, b'range);
      counts.all := (counts'range(1) => (counts'range(2) => 0));
      goal_hits := goal;
    end procedure;

    impure function find(bins : bin_array; v : integer) return integer is
    begin
      for i in bins'range loop
        if v >= bins(i).lo and v <= bins(i).hi then
          return i;
        end if;
      end loop;
      return -1;
    end function;

    procedure sample(x, y : integer) is
      constant i : integer := find(xs.all, x);
      constant j : integer := find(ys.all, y);
    begin
      if i < 0 or j < 0 then
        misses := misses + 1;
      else
        counts(i, j) := counts(i, j) + 1;
      end if;
    end procedure;

    impure function holes return natural is
      variable n : natural := 0;
    begin
      for i in counts'range(1) loop
        for j in counts'range(2) loop
          if counts(i, j) < goal_hits then
            n := n + 1;
          end if;
        end loop;
      end loop;
      return n;
    end function;

    impure function is_covered return boolean is
    begin
      return holes = 0;
    end function;

    impure function least_covered return integer_vector is
      variable best : natural := natural'high;
      variable at : integer_vector(0 to 1) := (0, 0);
    begin
      for i in counts'range(1) loop
        for j in counts'range(2) loop
          if counts(i, j) < best then
            best := counts(i, j);
            at := (xs(i).lo + (xs(i).hi - xs(i).lo) / 2, ys(j).lo);
          end if;
        end loop;
      end loop;
      return at;
    end function;

    procedure write_bins is
    begin
      for i in counts'range(1) loop
        for j in counts'range(2) loop
          report "bin (" & integer'image(xs(i).lo) & " to " & integer'image(xs(i).hi) & ") x (" &
                 integer'image(ys(j).lo) & " to " & integer'image(ys(j).hi) & "): " & integer'image(counts(i, j));
        end loop;
      end loop;
      report "points outside every bin: " & integer'image(misses);
    end procedure;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.math_real.all;
use work.cov_pkg.all;

entity tb is
end entity;

architecture test of tb is
  shared variable cov : cross_t;
begin
  process
    variable seed1 : positive := 7;
    variable seed2 : positive := 11;
    variable r : real;
    variable x, y, n, directed : integer := 0;
    variable next_point : integer_vector(0 to 1);
    constant XB : bin_array := gen_bin(0, 15, 4) & gen_bin(100);
    constant YB : bin_array := gen_bin(-1) & gen_bin(0, 1, 2);
  begin
    report "x bins " & integer'image(XB'length) & ", y bins " & integer'image(YB'length) & ", last x bin " &
           integer'image(XB(XB'high).lo) & ", y bin 1 " & integer'image(YB(1).lo) & " to " & integer'image(YB(1).hi);
    cov.add_cross(XB, YB, 2);
    -- random stimulus for a while, then directed at the holes
    while not cov.is_covered loop
      n := n + 1;
      if n <= 40 then
        uniform(seed1, seed2, r);
        x := integer(floor(r * 20.0));
        uniform(seed1, seed2, r);
        y := integer(floor(r * 3.0)) - 1;
      else
        next_point := cov.least_covered;
        (x, y) := next_point;
        directed := directed + 1;
      end if;
      cov.sample(x, y);
      assert n < 200 report "coverage never closes" severity failure;
    end loop;
    report "covered after " & integer'image(n) & " samples, " & integer'image(directed) & " directed";
    cov.write_bins;
    wait;
  end process;
end architecture;
