-- A functional-coverage model in the style of verification libraries: a protected type holding a
-- growable array of bins (an access to an unconstrained array of records, reallocated as bins are
-- added), each bin a named range with a hit count and a goal; a coverage-driven random generator
-- that picks uncovered bins first (math_real.uniform), a report written with textio to the output,
-- and a small ALU DUT whose operand classes the bins describe.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;
use std.textio.all;

package coverage_pkg is
  type cov_model_t is protected
    procedure set_name(name : string);
    procedure add_bin(bin_name : string; lo, hi : integer; goal : positive);
    procedure sample(value : integer);
    impure function covered return boolean;
    impure function percent return real;
    impure function bin_count return natural;
    procedure random_uncovered(variable seed1, seed2 : inout positive; value : out integer);
    procedure write_report;
  end protected;
end package;

package body coverage_pkg is
  type cov_model_t is protected body
    type bin_t is record
      bin_name : line;
      lo, hi : integer;
      hits, goal : natural;
    end record;
    type bin_array is array (natural range <>) of bin_t;
    type bin_array_ptr is access bin_array;
    variable bins : bin_array_ptr := null;
    variable used : natural := 0;
    variable model_name : line := null;
    variable stray : natural := 0;

    procedure set_name(name : string) is
    begin
      if model_name /= null then
        deallocate(model_name);
      end if;
      model_name := new string'(name);
    end procedure;

    procedure grow is
      variable bigger : bin_array_ptr;
    begin
      if bins = null then
        bins := new bin_array(0 to 1);
      elsif used = bins'length then
        bigger := new bin_array(0 to 2 * bins'length - 1);
        bigger(0 to used - 1) := bins(0 to used - 1);
        deallocate(bins);
        bins := bigger;
      end if;
    end procedure;

    procedure add_bin(bin_name : string; lo, hi : integer; goal : positive) is
    begin
      grow;
      bins(used) := (new string'(bin_name), lo, hi, 0, goal);
      used := used + 1;
    end procedure;

    procedure sample(value : integer) is
      variable hit : boolean := false;
    begin
      for i in 0 to used - 1 loop
        if value >= bins(i).lo and value <= bins(i).hi then
          bins(i).hits := bins(i).hits + 1;
          hit := true;
        end if;
      end loop;
      if not hit then
        stray := stray + 1;
      end if;
    end procedure;

    impure function covered return boolean is
    begin
      for i in 0 to used - 1 loop
        if bins(i).hits < bins(i).goal then
          return false;
        end if;
      end loop;
      return true;
    end function;

    impure function percent return real is
      variable done : natural := 0;
    begin
      if used = 0 then
        return 100.0;
      end if;
      for i in 0 to used - 1 loop
        if bins(i).hits >= bins(i).goal then
          done := done + 1;
        end if;
      end loop;
      return 100.0 * real(done) / real(used);
    end function;

    impure function bin_count return natural is
    begin
      return used;
    end function;

    -- a value inside a random bin among those still short of their goal
    procedure random_uncovered(variable seed1, seed2 : inout positive; value : out integer) is
      variable open_bins : natural := 0;
      variable pick : natural;
      variable r : real;
    begin
      for i in 0 to used - 1 loop
        if bins(i).hits < bins(i).goal then open_bins := open_bins + 1; end if;
      end loop;
      uniform(seed1, seed2, r);
      value := bins(0).lo;
      if open_bins = 0 then
        return;
      end if;
      pick := integer(trunc(r * real(open_bins)));
      for i in 0 to used - 1 loop
        if bins(i).hits < bins(i).goal then
          if pick = 0 then
            uniform(seed1, seed2, r);
            value := bins(i).lo + integer(trunc(r * real(bins(i).hi - bins(i).lo + 1)));
            return;
          end if;
          pick := pick - 1;
        end if;
      end loop;
    end procedure;

    procedure write_report is
      variable l : line;
    begin
      write(l, string'("coverage of "));
      write(l, model_name.all);
      write(l, string'(": "));
      write(l, percent, right, 6, 1);
      write(l, string'("%, stray samples "));
      write(l, stray);
      writeline(output, l);
      for i in 0 to used - 1 loop
        write(l, string'("  "));
        write(l, bins(i).bin_name.all, left, 10);
        write(l, bins(i).lo, right, 6);
        write(l, string'(" .."));
        write(l, bins(i).hi, right, 6);
        write(l, bins(i).hits, right, 5);
        write(l, '/');
        write(l, bins(i).goal);
        writeline(output, l);
      end loop;
    end procedure;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity sat_alu is
  port (a, b : in signed(7 downto 0); y : out signed(7 downto 0); clipped : out std_logic);
end entity;

architecture rtl of sat_alu is
begin
  process (a, b)
    variable wide : signed(8 downto 0);
  begin
    wide := resize(a, 9) + resize(b, 9);
    clipped <= '0';
    if wide > 127 then
      y <= to_signed(127, 8);
      clipped <= '1';
    elsif wide < -128 then
      y <= to_signed(-128, 8);
      clipped <= '1';
    else
      y <= wide(7 downto 0);
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;
use work.coverage_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  shared variable cov_a, cov_sum : cov_model_t;
  signal a, b, y : signed(7 downto 0) := (others => '0');
  signal clipped : std_logic;
begin
  dut : entity work.sat_alu port map (a, b, y, clipped);

  process
    variable seed1 : positive := 7;
    variable seed2 : positive := 99;
    variable va, vb, expected : integer;
    variable errors, steps : natural := 0;
    variable r : real;

    procedure setup(variable m : inout cov_model_t; name : string) is
    begin
      m.set_name(name);
      m.add_bin("min", -128, -128, 2);
      m.add_bin("negative", -127, -1, 10);
      m.add_bin("zero", 0, 0, 2);
      m.add_bin("positive", 1, 126, 10);
      m.add_bin("max", 127, 127, 2);
    end procedure;
  begin
    setup(cov_a, "operand a");
    setup(cov_sum, "saturated sum");
    assert cov_a.bin_count = 5 report "bins" severity error;
    while not (cov_a.covered and cov_sum.covered) and steps < 2000 loop
      if cov_a.covered then
        -- aim at the sum's open bins once the operand is done
        uniform(seed1, seed2, r);
        va := integer(trunc(r * 256.0)) - 128;
        cov_sum.random_uncovered(seed1, seed2, expected);
        vb := maximum(-128, minimum(127, expected - va));
      else
        cov_a.random_uncovered(seed1, seed2, va);
        cov_sum.random_uncovered(seed1, seed2, vb);
        vb := vb / 2;
      end if;
      a <= to_signed(va, 8);
      b <= to_signed(vb, 8);
      wait for 1 ns;
      expected := maximum(-128, minimum(127, va + vb));
      if to_integer(y) /= expected then
        errors := errors + 1;
        report integer'image(va) & " + " & integer'image(vb) & " = " & integer'image(to_integer(y)) severity error;
      end if;
      cov_a.sample(va);
      cov_sum.sample(to_integer(y));
      steps := steps + 1;
    end loop;
    cov_a.write_report;
    cov_sum.write_report;
    report integer'image(steps) & " stimuli, " & integer'image(errors) & " errors, covered "
           & boolean'image(cov_a.covered and cov_sum.covered);
    wait;
  end process;
end architecture;
