-- A small random and coverage package as users copy from verification libraries: a protected random
-- generator over math_real's uniform with its own seeds (init from a string, integer ranges, weighted
-- choices, random vectors), and a protected coverage model with bins of ranges, goals and a report of holes.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;

package rand_pkg is
  type weight_array is array (natural range <>) of natural;

  type random_t is protected
    procedure init_seed(s : string);
    impure function rand_real return real;
    impure function rand_int(lo, hi : integer) return integer;
    impure function rand_slv(lo, hi : natural; width : positive) return std_logic_vector;
    impure function dist_int(weights : weight_array) return natural;
    impure function seeds_image return string;
  end protected;

  type bin_t is record
    lo, hi : integer;
    goal : positive;
    count : natural;
  end record;
  type bin_array is array (natural range <>) of bin_t;
  type bin_ptr is access bin_array;

  type coverage_t is protected
    procedure add_bin(lo, hi : integer; goal : positive := 1);
    procedure sample(v : integer);
    impure function covered return boolean;
    impure function bin_count return natural;
    procedure write_holes;
    impure function illegal_hits return natural;
  end protected;
end package;

package body rand_pkg is
  type random_t is protected body
    variable s1 : positive := 1;
    variable s2 : positive := 1;

    procedure init_seed(s : string) is
      variable h : natural := 0;
    begin
      for i in s'range loop
        h := (h * 31 + character'pos(s(i))) mod 2147483562;
      end loop;
      s1 := h mod 2147483562 + 1;
      s2 := (h / 7) mod 2147483398 + 1;
    end procedure;

    impure function rand_real return real is
      variable r : real;
    begin
      uniform(s1, s2, r);
      return r;
    end function;

    impure function rand_int(lo, hi : integer) return integer is
    begin
      return lo + integer(floor(rand_real * real(hi - lo + 1)));
    end function;

    impure function rand_slv(lo, hi : natural; width : positive) return std_logic_vector is
    begin
      return std_logic_vector(to_unsigned(rand_int(lo, hi), width));
    end function;

    impure function dist_int(weights : weight_array) return natural is
      variable total, pick, acc : natural := 0;
    begin
      for i in weights'range loop
        total := total + weights(i);
      end loop;
      pick := rand_int(1, total);
      for i in weights'range loop
        acc := acc + weights(i);
        if pick <= acc then
          return i;
        end if;
      end loop;
      return weights'high;
    end function;

    impure function seeds_image return string is
    begin
      return "(" & integer'image(s1) & ", " & integer'image(s2) & ")";
    end function;
  end protected body;

  type coverage_t is protected body
    variable bins : bin_ptr := null;
    variable illegal : natural := 0;

    procedure add_bin(lo, hi : integer; goal : positive := 1) is
      variable grown : bin_ptr;
    begin
      if bins = null then
        grown := new bin_array(0 to 0);
      else
        grown := new bin_array(0 to bins'length);
        grown(0 to bins'length - 1) := bins.all;
        deallocate(bins);
      end if;
      grown(grown'high) := (lo => lo, hi => hi, goal => goal, count => 0);
      bins := grown;
    end procedure;

    procedure sample(v : integer) is
    begin
      for i in bins'range loop
        if v >= bins(i).lo and v <= bins(i).hi then
          bins(i).count := bins(i).count + 1;
          return;
        end if;
      end loop;
      illegal := illegal + 1;
    end procedure;

    impure function covered return boolean is
    begin
      for i in bins'range loop
        if bins(i).count < bins(i).goal then
          return false;
        end if;
      end loop;
      return true;
    end function;

    impure function bin_count return natural is
    begin
      if bins = null then
        return 0;
      end if;
      return bins'length;
    end function;

    procedure write_holes is
    begin
      for i in bins'range loop
        if bins(i).count < bins(i).goal then
          report "hole: bin " & integer'image(i) & " [" & integer'image(bins(i).lo) & " to "
            & integer'image(bins(i).hi) & "] " & integer'image(bins(i).count) & " of "
            & integer'image(bins(i).goal);
        end if;
      end loop;
    end procedure;

    impure function illegal_hits return natural is
    begin
      return illegal;
    end function;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.rand_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  shared variable rnd : random_t;
  shared variable cov : coverage_t;
  signal data : std_logic_vector(7 downto 0);
begin
  main : process
    variable v, kind : integer;
    variable hist : weight_array(0 to 2) := (others => 0);
    variable n : natural := 0;
  begin
    rnd.init_seed(tb'path_name);
    report "seeds " & rnd.seeds_image;
    cov.add_bin(0, 0);
    cov.add_bin(1, 9, 3);
    cov.add_bin(10, 99, 5);
    cov.add_bin(100, 199, 4);
    cov.add_bin(250, 255, 2);
    report "bins " & integer'image(cov.bin_count);
    for i in 1 to 40 loop
      kind := rnd.dist_int((6, 3, 1));
      hist(kind) := hist(kind) + 1;
      case kind is
        when 0 => v := rnd.rand_int(1, 99);
        when 1 => v := rnd.rand_int(100, 199);
        when others => v := rnd.rand_int(200, 255);
      end case;
      data <= std_logic_vector(to_unsigned(v, 8));
      wait for 10 ns;
      cov.sample(to_integer(unsigned(data)));
      n := n + 1;
      exit when cov.covered;
    end loop;
    report "after " & integer'image(n) & " samples: weights hit " & integer'image(hist(0)) & "/"
      & integer'image(hist(1)) & "/" & integer'image(hist(2)) & ", outside bins "
      & integer'image(cov.illegal_hits);
    cov.write_holes;
    assert not cov.covered report "bin 0 cannot be hit by this stimulus" severity warning;
    report "vector " & to_string(rnd.rand_slv(0, 15, 4)) & " " & to_hstring(rnd.rand_slv(0, 65535, 16));
    report "seeds now " & rnd.seeds_image;
    wait;
  end process;
end architecture;
