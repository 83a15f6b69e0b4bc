-- A constrained-random and functional-coverage library in the style of the common verification
-- packages: protected types with many overloaded methods, integer_vector and real_vector, access
-- types of arrays grown on demand, and impure functions.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;

package rand_pkg is
  type rand_t is protected
    procedure init(seed : integer);
    impure function rand_int(min, max : integer) return integer;
    impure function rand_int(values : integer_vector) return integer;
    impure function rand_int(min, max : integer; exclude : integer_vector) return integer;
    impure function rand_real(min, max : real) return real;
    impure function rand_slv(min, max : natural; size : positive) return std_logic_vector;
    impure function rand_unsigned(max : natural; size : positive) return unsigned;
    impure function rand_bool return boolean;
    impure function dist_int(weights : integer_vector) return natural;
  end protected rand_t;
end package rand_pkg;

package body rand_pkg is
  type rand_t is protected body
    variable s1 : positive := 1;
    variable s2 : positive := 1;

    procedure init(seed : integer) is
    begin
      s1 := 1 + (abs seed) mod 2147483562;
      s2 := 1 + (abs seed * 7) mod 2147483398;
    end procedure;

    impure function rand_real(min, max : real) return real is
      variable r : real;
    begin
      uniform(s1, s2, r);
      return min + r * (max - min);
    end function;

    impure function rand_int(min, max : integer) return integer is
    begin
      return min + integer(floor(rand_real(0.0, 1.0) * real(max - min + 1)));
    end function;

    impure function rand_int(values : integer_vector) return integer is
    begin
      return values(values'low + rand_int(0, values'length - 1));
    end function;

    impure function rand_int(min, max : integer; exclude : integer_vector) return integer is
      variable v : integer;
      variable bad : boolean;
    begin
      loop
        v := rand_int(min, max);
        bad := false;
        for i in exclude'range loop
          bad := bad or v = exclude(i);
        end loop;
        exit when not bad;
      end loop;
      return v;
    end function;

    impure function rand_slv(min, max : natural; size : positive) return std_logic_vector is
    begin
      return std_logic_vector(to_unsigned(rand_int(min, max), size));
    end function;

    impure function rand_unsigned(max : natural; size : positive) return unsigned is
    begin
      return to_unsigned(rand_int(0, max), size);
    end function;

    impure function rand_bool return boolean is
    begin
      return rand_int(0, 1) = 1;
    end function;

    impure function dist_int(weights : integer_vector) return natural is
      variable total, pick, acc : integer := 0;
    begin
      for i in weights'range loop
        total := total + weights(i);
      end loop;
      pick := rand_int(1, total);
      for i in weights'range loop
        acc := acc + weights(i);
        if pick <= acc then
          return i - weights'low;
        end if;
      end loop;
      return weights'length - 1;
    end function;
  end protected body rand_t;
end package body rand_pkg;

package cov_pkg is
  type bin_t is record
    min, max : integer;
    count : natural;
    goal : positive;
  end record;
  type bin_array_t is array (natural range <>) of bin_t;
  type bin_array_ptr_t is access bin_array_t;

  type cov_t is protected
    procedure add_bins(min, max : integer; goal : positive := 1);
    procedure add_bins(values : integer_vector; goal : positive := 1);
    procedure icover(value : integer);
    impure function is_covered return boolean;
    impure function coverage return real;
    impure function bin_count return natural;
    impure function hits(index : natural) return natural;
    procedure write_bins;
  end protected cov_t;
end package cov_pkg;

package body cov_pkg is
  type cov_t is protected body
    variable bins : bin_array_ptr_t := null;
    variable used : natural := 0;

    procedure grow is
      variable bigger : bin_array_ptr_t;
    begin
      if bins = null then
        bins := new bin_array_t(0 to 3);
      elsif used = bins'length then
        bigger := new bin_array_t(0 to 2 * bins'length - 1);
        bigger(0 to used - 1) := bins(0 to used - 1);
        deallocate(bins);
        bins := bigger;
      end if;
    end procedure;

    procedure add_bins(min, max : integer; goal : positive := 1) is
    begin
      grow;
      bins(used) := (min => min, max => max, count => 0, goal => goal);
      used := used + 1;
    end procedure;

    procedure add_bins(values : integer_vector; goal : positive := 1) is
    begin
      for i in values'range loop
        add_bins(values(i), values(i), goal);
      end loop;
    end procedure;

    procedure icover(value : integer) is
    begin
      for i in 0 to used - 1 loop
        if value >= bins(i).min and value <= bins(i).max then
          bins(i).count := bins(i).count + 1;
        end if;
      end loop;
    end procedure;

    impure function coverage return real is
      variable done : natural := 0;
    begin
      for i in 0 to used - 1 loop
        if bins(i).count >= bins(i).goal then
          done := done + 1;
        end if;
      end loop;
      return 100.0 * real(done) / real(used);
    end function;

    impure function is_covered return boolean is
    begin
      return coverage >= 100.0;
    end function;

    impure function bin_count return natural is
    begin
      return used;
    end function;

    impure function hits(index : natural) return natural is
    begin
      return bins(index).count;
    end function;

    procedure write_bins is
    begin
      for i in 0 to used - 1 loop
        report "bin " & to_string(i) & " [" & to_string(bins(i).min) & ":" & to_string(bins(i).max)
          & "] hits " & to_string(bins(i).count) & "/" & to_string(bins(i).goal);
      end loop;
    end procedure;
  end protected body cov_t;
end package body cov_pkg;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.rand_pkg.all;
use work.cov_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  shared variable rnd : rand_t;
  shared variable cov : cov_t;
  signal data : std_logic_vector(7 downto 0);
begin
  stim : process
    variable n, k, iterations : integer := 0;
    variable r : real;
    variable weights_seen : integer_vector(0 to 2) := (others => 0);
    variable scale : real_vector(1 to 3) := (0.5, 1.5, 2.5);
    variable u : unsigned(3 downto 0);
  begin
    rnd.init(42);
    cov.add_bins(0, 3);
    cov.add_bins(4, 7, goal => 2);
    cov.add_bins((10, 12, 14));
    cov.add_bins(20, 29);
    cov.add_bins(-5, -1, 3);
    report "bins " & to_string(cov.bin_count);
    while not cov.is_covered loop
      n := rnd.rand_int((0, 5, 11, 12, 14, 10, 25, -3, 2, 6));
      cov.icover(n);
      iterations := iterations + 1;
      exit when iterations > 1000;
    end loop;
    cov.write_bins;
    report "covered " & to_string(cov.is_covered) & " coverage " & to_string(cov.coverage, 1);
    for i in 1 to 200 loop
      k := rnd.dist_int((1, 3, 6));
      weights_seen(k) := weights_seen(k) + 1;
      n := rnd.rand_int(1, 6, exclude => (2, 4));
      assert n /= 2 and n /= 4 and n >= 1 and n <= 6 report "excluded value " & to_string(n) severity error;
      r := rnd.rand_real(scale(1), scale(3));
      assert r >= 0.5 and r <= 2.5 report "real out of range" severity error;
      data <= rnd.rand_slv(16, 31, data'length);
      wait for 1 ns;
      assert unsigned(data) >= 16 and unsigned(data) <= 31 report "slv out of range" severity error;
      u := rnd.rand_unsigned(9, 4);
      assert u <= 9 report "unsigned out of range" severity error;
    end loop;
    assert weights_seen(0) < weights_seen(1) and weights_seen(1) < weights_seen(2)
      report "weights not respected" severity error;
    report "sum of weights " & to_string(weights_seen(0) + weights_seen(1) + weights_seen(2));
    std.env.finish;
  end process;
end architecture;
