-- Functional coverage kept in a protected type: bins of two points (operation and operand range), their
-- cross as a two-dimensional array indexed by enumerations, goals per bin, a stimulus loop that steers
-- toward holes, and a report of the holes left and the coverage reached.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;
use std.textio.all;

package cov_pkg is
  type op_t is (add, sub, mul, shl);
  type range_t is (zero, small, large, max);
  type cross_t is array (op_t, range_t) of natural;

  type coverage_t is protected
    procedure sample(op : op_t; r : range_t);
    procedure set_goal(g : positive);
    impure function hits(op : op_t; r : range_t) return natural;
    impure function covered return natural;
    impure function percent return real;
    procedure first_hole(found : out boolean; op : out op_t);
    impure function holes return string;
  end protected;

  function classify(v : natural) return range_t;
end package;

package body cov_pkg is
  function classify(v : natural) return range_t is
  begin
    if v = 0 then
      return zero;
    elsif v < 16 then
      return small;
    elsif v < 255 then
      return large;
    else
      return max;
    end if;
  end function;

  type coverage_t is protected body
    variable bins : cross_t := (others => (others => 0));
    variable goal : positive := 1;

    procedure sample(op : op_t; r : range_t) is
    begin
      bins(op, r) := bins(op, r) + 1;
    end procedure;

    procedure set_goal(g : positive) is
    begin
      goal := g;
    end procedure;

    impure function hits(op : op_t; r : range_t) return natural is
    begin
      return bins(op, r);
    end function;

    impure function covered return natural is
      variable n : natural := 0;
    begin
      for o in op_t loop
        for r in range_t loop
          if bins(o, r) >= goal then
            n := n + 1;
          end if;
        end loop;
      end loop;
      return n;
    end function;

    impure function percent return real is
    begin
      return 100.0 * real(covered) / real(cross_t'length(1) * cross_t'length(2));
    end function;

    procedure first_hole(found : out boolean; op : out op_t) is
    begin
      found := false;
      op := op_t'left;
      for o in op_t loop
        for r in range_t loop
          if bins(o, r) < goal then
            found := true;
            op := o;
            return;
          end if;
        end loop;
      end loop;
    end procedure;

    impure function holes return string is
      variable l : line;
    begin
      for o in op_t loop
        for r in range_t loop
          if bins(o, r) < goal then
            write(l, op_t'image(o) & "/" & range_t'image(r) & "(" & integer'image(bins(o, r)) & ") ");
          end if;
        end loop;
      end loop;
      if l = null then
        return "none";
      end if;
      return l.all;
    end function;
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

architecture bench of tb is
  shared variable cov : coverage_t;
begin
  process
    variable s1, s2 : positive := 7;
    variable r : real;
    variable op : op_t;
    variable a : natural;
    variable l : line;
    variable found : boolean;
    variable steps : natural := 0;
  begin
    cov.set_goal(2);
    -- Purely random phase: small values are likely, extremes rare.
    for i in 1 to 40 loop
      uniform(s1, s2, r);
      op := op_t'val(integer(floor(r * 4.0)));
      uniform(s1, s2, r);
      a := minimum(255, integer(floor(r * r * 300.0)));
      cov.sample(op, classify(a));
      steps := steps + 1;
    end loop;
    write(l, string'("after random phase: "));
    write(l, cov.percent, right, 6, 1);
    write(l, string'("% holes: "));
    write(l, cov.holes);
    writeline(output, l);
    -- Directed phase: fill the holes of the first op that has one, trying each range.
    loop
      cov.first_hole(found, op);
      exit when not found;
      for rg in range_t loop
        while cov.hits(op, rg) < 2 loop
          case rg is
            when zero => a := 0;
            when small => a := 5;
            when large => a := 100;
            when max => a := 255;
          end case;
          cov.sample(op, classify(a));
          steps := steps + 1;
        end loop;
      end loop;
    end loop;
    write(l, string'("closed after "));
    write(l, steps);
    write(l, string'(" samples: "));
    write(l, cov.percent, right, 6, 1);
    write(l, string'("%, covered bins "));
    write(l, cov.covered);
    writeline(output, l);
    report "mul/small hits " & integer'image(cov.hits(mul, small)) & ", shl/max hits " &
      integer'image(cov.hits(shl, max));
    wait;
  end process;
end architecture;
