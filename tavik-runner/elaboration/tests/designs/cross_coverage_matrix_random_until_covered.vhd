-- Cross coverage of two stimulus fields in a protected type holding a two-dimensional array of counts:
-- random operations and operand classes are drawn until every cross bin reaches its goal or a limit is
-- hit, the uncovered crosses are reported, and the count matrix is printed to OUTPUT as a table.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;
use std.textio.all;

package cross_pkg is
  type op_t is (op_add, op_sub, op_and, op_xor);
  type class_t is (zero, small, large, max);
  type matrix_t is array (op_t, class_t) of natural;

  type cross_cov_t is protected
    procedure set_goal(g : positive);
    procedure sample(op : op_t; c : class_t);
    impure function is_covered return boolean;
    impure function holes return natural;
    procedure report_holes;
    impure function counts return matrix_t;
  end protected;

  function classify(v : unsigned) return class_t;
end package;

package body cross_pkg is
  function classify(v : unsigned) return class_t is
  begin
    if v = 0 then
      return zero;
    elsif v = (v'range => '1') then
      return max;
    elsif v < 16 then
      return small;
    else
      return large;
    end if;
  end function;

  type cross_cov_t is protected body
    variable m : matrix_t := (others => (others => 0));
    variable goal : positive := 1;

    procedure set_goal(g : positive) is
    begin
      goal := g;
    end procedure;

    procedure sample(op : op_t; c : class_t) is
    begin
      m(op, c) := m(op, c) + 1;
    end procedure;

    impure function holes return natural is
      variable n : natural := 0;
    begin
      for o in op_t loop
        for c in class_t loop
          if m(o, c) < goal then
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

    procedure report_holes is
    begin
      for o in op_t loop
        for c in class_t loop
          if m(o, c) < goal then
            report "hole " & op_t'image(o) & " x " & class_t'image(c) & ": " & integer'image(m(o, c)) & " of "
              & integer'image(goal);
          end if;
        end loop;
      end loop;
    end procedure;

    impure function counts return matrix_t is
    begin
      return m;
    end function;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;
use std.textio.all;
use work.cross_pkg.all;

entity tb is
  generic (LIMIT : positive := 60);
end entity;

architecture sim of tb is
  shared variable cov : cross_cov_t;
  signal op : op_t := op_add;
  signal a, b, y : unsigned(7 downto 0) := (others => '0');
begin
  with op select y <=
    a + b when op_add,
    a - b when op_sub,
    a and b when op_and,
    a xor b when op_xor;

  stim : process
    variable s1, s2 : positive := 5;
    variable r : real;
    variable n : natural := 0;
    variable l : line;
    variable m : matrix_t;
    variable expected : unsigned(7 downto 0);

    impure function pick(lo, hi : natural) return natural is
    begin
      uniform(s1, s2, r);
      return lo + natural(floor(r * real(hi - lo + 1)));
    end function;

    impure function operand return unsigned is
    begin
      case pick(0, 3) is
        when 0 => return x"00";
        when 1 => return to_unsigned(pick(1, 15), 8);
        when 2 => return to_unsigned(pick(16, 254), 8);
        when others => return x"FF";
      end case;
    end function;
  begin
    cov.set_goal(2);
    while not cov.is_covered and n < LIMIT loop
      op <= op_t'val(pick(0, 3));
      a <= operand;
      b <= operand;
      wait for 5 ns;
      case op is
        when op_add => expected := a + b;
        when op_sub => expected := a - b;
        when op_and => expected := a and b;
        when op_xor => expected := a xor b;
      end case;
      assert y = expected report "wrong result for " & op_t'image(op) severity error;
      cov.sample(op, classify(b));
      n := n + 1;
    end loop;
    report "stopped after " & integer'image(n) & " operations with " & integer'image(cov.holes) & " holes";
    cov.report_holes;
    m := cov.counts;
    write(l, string'("op      "));
    for c in class_t loop
      write(l, class_t'image(c), right, 7);
    end loop;
    writeline(output, l);
    for o in op_t loop
      write(l, op_t'image(o), left, 8);
      for c in class_t loop
        write(l, m(o, c), right, 7);
      end loop;
      writeline(output, l);
    end loop;
    wait;
  end process;
end architecture;
