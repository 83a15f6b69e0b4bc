-- A random package with protected seeds over MATH_REAL.UNIFORM, weights in an integer_vector and a
-- shuffle; a coverage package whose bins live in an access to an array of records that grows.
library ieee;
use ieee.math_real.all;

package rand_pkg is
  type seed_t is array (1 to 2) of positive;
  type rand_t is protected
    procedure init(s1, s2 : positive);
    procedure init(name : string);
    impure function get_seed return seed_t;
    impure function rand_real return real;
    impure function rand_int(min, max : integer) return integer;
    impure function rand_weighted(weights : integer_vector) return natural;
    impure function rand_bool return boolean;
    procedure shuffle(v : inout integer_vector);
  end protected;
end package;

package body rand_pkg is
  type rand_t is protected body
    variable seed1 : positive := 7;
    variable seed2 : positive := 11;

    procedure init(s1, s2 : positive) is
    begin
      seed1 := s1;
      seed2 := s2;
    end procedure;

    procedure init(name : string) is
      variable h : natural := 0;
    begin
      for i in name'range loop
        h := (h * 31 + character'pos(name(i))) mod 65521;
      end loop;
      seed1 := h mod 2147483562 + 1;
      seed2 := (h / 7) mod 2147483398 + 1;
    end procedure;

    impure function get_seed return seed_t is
    begin
      return (seed1, seed2);
    end function;

    impure function rand_real return real is
      variable r : real;
    begin
      uniform(seed1, seed2, r);
      return r;
    end function;

    impure function rand_int(min, max : integer) return integer is
      variable r : real;
    begin
      uniform(seed1, seed2, r);
      return min + integer(floor(r * real(max - min + 1)));
    end function;

    impure function rand_weighted(weights : integer_vector) return natural is
      variable total : natural := 0;
      variable pick : integer;
      alias w : integer_vector(0 to weights'length - 1) is weights;
    begin
      for i in w'range loop
        total := total + w(i);
      end loop;
      pick := rand_int(1, total);
      for i in w'range loop
        if pick <= w(i) then
          return i;
        end if;
        pick := pick - w(i);
      end loop;
      return w'high;
    end function;

    impure function rand_bool return boolean is
    begin
      return rand_int(0, 1) = 1;
    end function;

    procedure shuffle(v : inout integer_vector) is
      variable j, tmp : integer;
    begin
      for i in v'high downto v'low + 1 loop
        j := rand_int(v'low, i);
        tmp := v(i);
        v(i) := v(j);
        v(j) := tmp;
      end loop;
    end procedure;
  end protected body;
end package body;

package cov_pkg is
  type bin_t is record
    min, max : integer;
    count : natural;
    goal : positive;
  end record;
  type bin_array is array (natural range <>) of bin_t;
  type bin_array_ptr is access bin_array;

  type cov_t is protected
    procedure add_bins(min, max : integer; n : positive; goal : positive := 1);
    procedure sample(v : integer);
    impure function bin_count return natural;
    impure function covered return boolean;
    impure function coverage return real;
    impure function get_bins return bin_array;
    procedure write_bins;
  end protected;
end package;

library ieee;
use ieee.math_real.all;
use std.textio.all;
package body cov_pkg is
  type cov_t is protected body
    variable bins : bin_array_ptr := null;
    variable used : natural := 0;

    procedure grow(needed : natural) is
      variable old : bin_array_ptr := bins;
      variable size : natural;
    begin
      if bins /= null and bins'length >= needed then
        return;
      end if;
      size := 2;
      while size < needed loop
        size := size * 2;
      end loop;
      bins := new bin_array(0 to size - 1);
      if old /= null then
        bins(0 to used - 1) := old(0 to used - 1);
        deallocate(old);
      end if;
    end procedure;

    procedure add_bins(min, max : integer; n : positive; goal : positive := 1) is
      variable width : integer := (max - min + 1) / n;
      variable lo : integer := min;
    begin
      grow(used + n);
      for i in 1 to n loop
        if i = n then
          bins(used) := (lo, max, 0, goal);
        else
          bins(used) := (lo, lo + width - 1, 0, goal);
        end if;
        lo := lo + width;
        used := used + 1;
      end loop;
    end procedure;

    procedure sample(v : integer) is
    begin
      for i in 0 to used - 1 loop
        if v >= bins(i).min and v <= bins(i).max then
          bins(i).count := bins(i).count + 1;
        end if;
      end loop;
    end procedure;

    impure function bin_count return natural is
    begin
      return used;
    end function;

    impure function coverage return real is
      variable hit : natural := 0;
    begin
      if used = 0 then
        return 0.0;
      end if;
      for i in 0 to used - 1 loop
        if bins(i).count >= bins(i).goal then
          hit := hit + 1;
        end if;
      end loop;
      return 100.0 * real(hit) / real(used);
    end function;

    impure function covered return boolean is
    begin
      return coverage >= 100.0;
    end function;

    impure function get_bins return bin_array is
    begin
      return bins(0 to used - 1);
    end function;

    procedure write_bins is
      variable l : line;
    begin
      for i in 0 to used - 1 loop
        write(l, string'("bin "));
        write(l, i, right, 2);
        write(l, string'(" ["));
        write(l, bins(i).min);
        write(l, string'(":"));
        write(l, bins(i).max);
        write(l, string'("] "));
        write(l, bins(i).count);
        writeline(output, l);
      end loop;
    end procedure;
  end protected body;
end package body;

library ieee;
use ieee.math_real.all;
use work.rand_pkg.all;
use work.cov_pkg.all;
entity tb is
  generic (N : positive := 8);
end entity;

architecture sim of tb is
  shared variable rnd : rand_t;
  shared variable cov : cov_t;
  function image(v : integer_vector) return string is
  begin
    if v'length = 0 then
      return "";
    elsif v'length = 1 then
      return integer'image(v(v'left));
    else
      return integer'image(v(v'left)) & " " & image(v(v'left + 1 to v'right));
    end if;
  end function;
begin
  process
    variable deck : integer_vector(1 to N);
    variable hits : integer_vector(0 to 2) := (others => 0);
    variable r : real;
    variable b : bin_array_ptr;
    variable s : seed_t;
    variable n_true : natural := 0;
  begin
    rnd.init("tb.rnd");
    s := rnd.get_seed;
    report "seed " & integer'image(s(1)) & " " & integer'image(s(2));
    for i in deck'range loop
      deck(i) := i;
    end loop;
    rnd.shuffle(deck);
    report "shuffled " & image(deck);
    for i in 1 to 200 loop
      hits(rnd.rand_weighted((1, 3, 6))) := hits(rnd.rand_weighted((1, 3, 6))) + 0;
      hits(rnd.rand_weighted((1, 3, 6))) := hits(rnd.rand_weighted((1, 3, 6))) + 1;
    end loop;
    report "weights " & image(hits);
    cov.add_bins(0, 9, 2);
    cov.add_bins(10, 99, 3, 2);
    for i in 1 to 40 loop
      cov.sample(rnd.rand_int(0, 99));
      if rnd.rand_bool then
        n_true := n_true + 1;
      end if;
    end loop;
    cov.write_bins;
    b := new bin_array'(cov.get_bins);
    report "bins " & integer'image(b'length) & " first count " & integer'image(b(0).count) &
      " coverage " & real'image(cov.coverage) & " covered " & boolean'image(cov.covered) &
      " true " & integer'image(n_true);
    deallocate(b);
    r := rnd.rand_real;
    report "real " & real'image(round(r * 1000.0) / 1000.0) & " sqrt " & real'image(sqrt(16.0));
    wait;
  end process;
end architecture;
