library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;

package cov_pkg is
  type coverage_t is protected
    procedure add_bin(lo, hi : integer);
    procedure sample(v : integer);
    impure function bins return natural;
    impure function hits(b : natural) return natural;
    impure function covered return natural;
    impure function report_line return string;
  end protected;
end package;

use std.textio.all;
package body cov_pkg is
  type coverage_t is protected body
    type iv_ptr is access integer_vector;
    variable lows, highs, counts : iv_ptr := null;
    variable n : natural := 0;

    procedure grow(variable p : inout iv_ptr; size : natural) is
      variable q : iv_ptr := new integer_vector'(0 to size - 1 => 0);
    begin
      if p /= null then
        q(p'range) := p.all;
        deallocate(p);
      end if;
      p := q;
    end procedure;

    procedure add_bin(lo, hi : integer) is
    begin
      if lows = null or n = lows'length then
        grow(lows, 2 * n + 1);
        grow(highs, 2 * n + 1);
        grow(counts, 2 * n + 1);
      end if;
      lows(n) := lo;
      highs(n) := hi;
      n := n + 1;
    end procedure;
    procedure sample(v : integer) is
    begin
      for b in 0 to n - 1 loop
        if v >= lows(b) and v <= highs(b) then
          counts(b) := counts(b) + 1;
        end if;
      end loop;
    end procedure;
    impure function bins return natural is begin return n; end function;
    impure function hits(b : natural) return natural is begin return counts(b); end function;
    impure function covered return natural is
      variable c : natural := 0;
    begin
      for b in 0 to n - 1 loop
        if counts(b) > 0 then c := c + 1; end if;
      end loop;
      return c;
    end function;
    impure function report_line return string is
      variable s : line;
    begin
      for b in 0 to n - 1 loop
        write(s, "[" & integer'image(lows(b)) & ":" & integer'image(highs(b)) & "]=" & integer'image(counts(b)) & " ");
      end loop;
      write(s, "capacity " & integer'image(lows'length));
      return s.all;
    end function;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;
use work.cov_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  shared variable cov : coverage_t;
  signal value : integer := 0;
begin
  sampler : process
  begin
    wait on value'transaction;
    cov.sample(value);
  end process;

  process
    variable s1, s2 : positive := 1;
    variable r : real;
    variable iterations : natural := 0;
  begin
    for i in 0 to 9 loop
      cov.add_bin(i * 10, i * 10 + 9);
    end loop;
    cov.add_bin(1000, 1000);
    report "bins " & integer'image(cov.bins);
    while cov.covered < 10 and iterations < 500 loop
      uniform(s1, s2, r);
      value <= integer(trunc(r * 100.0));
      wait for 1 ns;
      iterations := iterations + 1;
    end loop;
    report "covered " & integer'image(cov.covered) & " of " & integer'image(cov.bins) & " after " & integer'image(iterations);
    report cov.report_line;
    assert cov.hits(10) = 0 report "bin 1000 cannot be hit" severity error;
    value <= 1000;
    wait for 1 ns;
    assert cov.covered = cov.bins report "coverage incomplete" severity error;
    report "final " & integer'image(cov.covered) & " at " & time'image(now);
    wait;
  end process;
end architecture;
