-- Random stimulus and functional coverage: a protected random generator on
-- ieee.math_real.uniform and a coverage model with ranged bins.
library ieee;
use ieee.math_real.all;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package rand_pkg is
  type rand_t is protected
    procedure seed (s1, s2 : positive);
    procedure seed (s : string);
    impure function uniform_real return real;
    impure function rand_int (lo, hi : integer) return integer;
    impure function rand_slv (width : positive) return std_logic_vector;
    impure function rand_unsigned (width : positive; max : natural := 0) return unsigned;
    impure function rand_bool return boolean;
    impure function pick (choices : integer_vector) return integer;
  end protected rand_t;
end package rand_pkg;

package body rand_pkg is
  type rand_t is protected body
    variable s1_v : positive := 17;
    variable s2_v : positive := 4242;

    procedure seed (s1, s2 : positive) is
    begin
      s1_v := s1;
      s2_v := s2;
    end procedure seed;

    procedure seed (s : string) is
      variable h : natural := 0;
    begin
      for i in s'range loop
        h := (h * 31 + character'pos(s(i))) mod 2147483562;
      end loop;
      s1_v := h + 1;
      s2_v := (h mod 2147483398) + 1;
    end procedure seed;

    impure function uniform_real return real is
      variable r : real;
    begin
      uniform(s1_v, s2_v, r);
      return r;
    end function uniform_real;

    impure function rand_int (lo, hi : integer) return integer is
      variable r : real;
    begin
      assert lo <= hi report "rand_int: empty range " & integer'image(lo) & " to " & integer'image(hi)
        severity failure;
      uniform(s1_v, s2_v, r);
      return lo + integer(floor(r * real(hi - lo + 1)));
    end function rand_int;

    impure function rand_slv (width : positive) return std_logic_vector is
      variable v : std_logic_vector(width - 1 downto 0);
    begin
      for i in v'range loop
        v(i) := '1' when rand_bool else '0';
      end loop;
      return v;
    end function rand_slv;

    impure function rand_unsigned (width : positive; max : natural := 0) return unsigned is
    begin
      if max = 0 then
        return unsigned(rand_slv(width));
      end if;
      return to_unsigned(rand_int(0, max), width);
    end function rand_unsigned;

    impure function rand_bool return boolean is
    begin
      return uniform_real >= 0.5;
    end function rand_bool;

    impure function pick (choices : integer_vector) return integer is
      constant idx : integer := rand_int(choices'low, choices'high);
    begin
      return choices(idx);
    end function pick;
  end protected body rand_t;
end package body rand_pkg;

use std.textio.all;
package cov_pkg is
  type bin_t is record
    lo, hi : integer;
    hits   : natural;
    goal   : positive;
  end record bin_t;
  type bin_array_t is array (natural range <>) of bin_t;
  type bin_array_ptr is access bin_array_t;

  type cover_t is protected
    procedure add_bins (lo, hi : integer; count : positive := 1; goal : positive := 1);
    procedure add_bin (value : integer; goal : positive := 1);
    procedure sample (value : integer);
    impure function coverage return real;
    impure function covered return boolean;
    impure function num_bins return natural;
    procedure write_report (title : string := "coverage");
  end protected cover_t;
end package cov_pkg;

package body cov_pkg is
  type cover_t is protected body
    variable bins : bin_array_ptr := new bin_array_t(0 to -1);

    procedure append (b : bin_t) is
      variable old : bin_array_ptr := bins;
    begin
      bins := new bin_array_t(0 to old'length);
      bins(0 to old'length - 1) := old.all;
      bins(old'length) := b;
      deallocate(old);
    end procedure append;

    procedure add_bins (lo, hi : integer; count : positive := 1; goal : positive := 1) is
      constant span : integer := (hi - lo + 1) / count;
      variable first : integer := lo;
    begin
      for i in 1 to count loop
        if i = count then
          append((lo => first, hi => hi, hits => 0, goal => goal));
        else
          append(bin_t'(first, first + span - 1, 0, goal));
        end if;
        first := first + span;
      end loop;
    end procedure add_bins;

    procedure add_bin (value : integer; goal : positive := 1) is
    begin
      add_bins(value, value, goal => goal);
    end procedure add_bin;

    procedure sample (value : integer) is
    begin
      for i in bins'range loop
        if value >= bins(i).lo and value <= bins(i).hi then
          bins(i).hits := bins(i).hits + 1;
        end if;
      end loop;
    end procedure sample;

    impure function coverage return real is
      variable done_bins : natural := 0;
    begin
      if bins'length = 0 then
        return 0.0;
      end if;
      for i in bins'range loop
        if bins(i).hits >= bins(i).goal then
          done_bins := done_bins + 1;
        end if;
      end loop;
      return 100.0 * real(done_bins) / real(bins'length);
    end function coverage;

    impure function covered return boolean is
    begin
      return coverage >= 100.0;
    end function covered;

    impure function num_bins return natural is
    begin
      return bins.all'length;
    end function num_bins;

    procedure write_report (title : string := "coverage") is
      variable l : line;
    begin
      write(l, title & ": " & to_string(coverage, "%5.1f") & "%");
      writeline(output, l);
      for i in bins'range loop
        write(l, string'("  bin "));
        write(l, i, right, 3);
        write(l, string'(" ["));
        write(l, bins(i).lo);
        write(l, string'(":"));
        write(l, bins(i).hi);
        write(l, string'("] hits="));
        write(l, bins(i).hits, left, 6);
        if bins(i).hits < bins(i).goal then
          write(l, string'(" (HOLE)"));
        end if;
        writeline(output, l);
      end loop;
    end procedure write_report;
  end protected body cover_t;
end package body cov_pkg;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;
use std.textio.all;
use work.rand_pkg.all;
use work.cov_pkg.all;

entity tb_random_cov is
  generic (SEED_STR : string := "tb_random_cov"; MAX_ITER : positive := 1000);
end entity tb_random_cov;

architecture sim of tb_random_cov is
  shared variable rnd    : rand_t;
  shared variable len_cv : cover_t;
  shared variable op_cv  : cover_t;
  signal opcode : unsigned(3 downto 0);
  signal length : natural range 0 to 255;
  signal strobe : std_logic := '0';
begin
  stim : process
    variable iter : natural := 0;
    variable r    : real;
  begin
    rnd.seed(SEED_STR);
    len_cv.add_bins(0, 255, count => 8);
    len_cv.add_bin(0, goal => 3);
    op_cv.add_bins(lo => 0, hi => 15, count => 16, goal => 2);
    while not (len_cv.covered and op_cv.covered) and iter < MAX_ITER loop
      opcode <= rnd.rand_unsigned(4);
      length <= rnd.pick((0, 1, 2, 64, 128, 255)) when rnd.rand_bool else rnd.rand_int(0, 255);
      strobe <= '1';
      wait for 10 ns;
      strobe <= '0';
      wait for 10 ns;
      iter := iter + 1;
    end loop;
    r := len_cv.coverage;
    report "length coverage " & real'image(r) & " after " & integer'image(iter)
      & " items at " & time'image(now);
    len_cv.write_report("length");
    op_cv.write_report;
    std.env.finish;
    wait;
  end process stim;

  monitor : process (strobe)
  begin
    if rising_edge(strobe) then
      len_cv.sample(length);
      op_cv.sample(to_integer(opcode));
    end if;
  end process monitor;
end architecture sim;
