-- A hand-written randomisation package: a protected generator around ieee.math_real.uniform with
-- its seeds, integer ranges, weighted choices, a random permutation without repeats and a
-- random std_logic_vector, with a histogram checked against the weights.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;

package rand_pkg is
  type integer_array is array (natural range <>) of integer;
  type rand_t is protected
    procedure init(s1, s2 : positive);
    impure function rand_real return real;
    impure function rand_int(lo, hi : integer) return integer;
    impure function rand_weighted(weights : integer_array) return natural;
    impure function rand_slv(width : positive) return std_logic_vector;
    impure function permutation(n : positive) return integer_array;
  end protected rand_t;
end package rand_pkg;

package body rand_pkg is
  type rand_t is protected body
    variable seed1 : positive := 1;
    variable seed2 : positive := 1;

    procedure init(s1, s2 : positive) is
    begin
      seed1 := s1;
      seed2 := s2;
    end procedure;

    impure function rand_real return real is
      variable r : real;
    begin
      uniform(seed1, seed2, r);
      return r;
    end function;

    impure function rand_int(lo, hi : integer) return integer is
    begin
      return lo + integer(floor(rand_real * real(hi - lo + 1)));
    end function;

    impure function rand_weighted(weights : integer_array) return natural is
      variable total : natural := 0;
      variable pick  : integer;
    begin
      for i in weights'range loop
        total := total + weights(i);
      end loop;
      pick := rand_int(0, total - 1);
      for i in weights'range loop
        if pick < weights(i) then
          return i;
        end if;
        pick := pick - weights(i);
      end loop;
      return weights'high;
    end function;

    impure function rand_slv(width : positive) return std_logic_vector is
      variable v : std_logic_vector(width - 1 downto 0);
    begin
      for i in v'range loop
        if rand_real < 0.5 then v(i) := '0'; else v(i) := '1'; end if;
      end loop;
      return v;
    end function;

    impure function permutation(n : positive) return integer_array is
      variable p : integer_array(0 to n - 1);
      variable j, t : integer;
    begin
      for i in p'range loop
        p(i) := i;
      end loop;
      for i in n - 1 downto 1 loop
        j := rand_int(0, i);
        t := p(i); p(i) := p(j); p(j) := t;
      end loop;
      return p;
    end function;
  end protected body rand_t;
end package body rand_pkg;

library ieee;
use ieee.std_logic_1164.all;
use work.rand_pkg.all;
use std.textio.all;

entity tb is
end entity tb;

architecture sim of tb is
  shared variable rnd : rand_t;
begin
  process
    variable hist  : integer_array(0 to 3) := (others => 0);
    variable perm  : integer_array(0 to 9);
    variable seen  : integer_array(0 to 9) := (others => 0);
    variable l     : line;
    variable v     : integer;
    variable lo_ok : boolean := true;
  begin
    rnd.init(17, 4242);
    for i in 1 to 2000 loop
      v := rnd.rand_int(-3, 3);
      lo_ok := lo_ok and v >= -3 and v <= 3;
    end loop;
    assert lo_ok report "rand_int left its range" severity error;
    for i in 1 to 1000 loop
      v := rnd.rand_weighted((10, 0, 30, 60));
      hist(v) := hist(v) + 1;
    end loop;
    write(l, string'("weights 10/0/30/60 gave"));
    for i in hist'range loop
      write(l, ' ');
      write(l, hist(i));
    end loop;
    writeline(output, l);
    assert hist(1) = 0 report "a zero weight was chosen" severity error;
    assert hist(3) > hist(2) and hist(2) > hist(0) report "histogram out of order" severity error;
    perm := rnd.permutation(10);
    write(l, string'("permutation"));
    for i in perm'range loop
      write(l, ' ');
      write(l, perm(i));
      seen(perm(i)) := seen(perm(i)) + 1;
    end loop;
    writeline(output, l);
    for i in seen'range loop
      assert seen(i) = 1 report "value " & integer'image(i) & " seen " & integer'image(seen(i)) & " times"
        severity error;
    end loop;
    for i in 1 to 3 loop
      write(l, string'("slv "));
      write(l, to_hstring(rnd.rand_slv(12)));
      writeline(output, l);
    end loop;
    rnd.init(17, 4242);
    report "reseeded first value " & integer'image(rnd.rand_int(-3, 3));
    wait;
  end process;
end architecture sim;
