-- Random generator in a protected type over ieee.math_real.uniform: ranges, exclusions,
-- cyclic (no repeat until all drawn), weighted choice from an integer_vector, random vectors.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;
use std.textio.all;

package rand_pkg is
  type rand_t is protected
    procedure init(s1, s2 : positive);
    impure function rand_real return real;
    impure function rand_int(lo, hi : integer) return integer;
    impure function rand_int(lo, hi : integer; exclude : integer_vector) return integer;
    impure function rand_cyclic(n : positive) return natural;
    impure function dist(weights : integer_vector) return natural;
    impure function rand_slv(len : positive) return std_logic_vector;
    impure function rand_bool(percent_true : natural := 50) return boolean;
    impure function draws return natural;
  end protected;
end package;

package body rand_pkg is
  type bool_ptr is access boolean_vector;

  type rand_t is protected body
    variable seed1 : positive := 1;
    variable seed2 : positive := 1;
    variable count : natural := 0;
    variable used : bool_ptr := null;
    variable used_left : natural := 0;

    procedure init(s1, s2 : positive) is
    begin
      seed1 := s1;
      seed2 := s2;
      count := 0;
    end procedure;

    impure function rand_real return real is
      variable r : real;
    begin
      uniform(seed1, seed2, r);
      count := count + 1;
      return r;
    end function;

    impure function rand_int(lo, hi : integer) return integer is
    begin
      return lo + integer(floor(rand_real * real(hi - lo + 1)));
    end function;

    impure function rand_int(lo, hi : integer; exclude : integer_vector) return integer is
      variable v : integer;
      variable clash : boolean;
    begin
      loop
        v := rand_int(lo, hi);
        clash := false;
        for i in exclude'range loop
          clash := clash or exclude(i) = v;
        end loop;
        exit when not clash;
      end loop;
      return v;
    end function;

    impure function rand_cyclic(n : positive) return natural is
      variable pick, seen : natural;
    begin
      if used = null or used'length /= n then
        deallocate(used);
        used := new boolean_vector(0 to n - 1);
        used.all := (used'range => false);
        used_left := n;
      end if;
      if used_left = 0 then
        used.all := (used'range => false);
        used_left := n;
      end if;
      pick := rand_int(0, used_left - 1);
      seen := 0;
      for i in used'range loop
        if not used(i) then
          if seen = pick then
            used(i) := true;
            used_left := used_left - 1;
            return i;
          end if;
          seen := seen + 1;
        end if;
      end loop;
      report "cyclic pool exhausted" severity failure;
      return 0;
    end function;

    impure function dist(weights : integer_vector) return natural is
      variable total, acc, r : integer := 0;
    begin
      for i in weights'range loop
        total := total + weights(i);
      end loop;
      r := rand_int(1, total);
      for i in weights'range loop
        acc := acc + weights(i);
        if r <= acc then
          return i - weights'low;
        end if;
      end loop;
      return weights'length - 1;
    end function;

    impure function rand_slv(len : positive) return std_logic_vector is
      variable v : std_logic_vector(len - 1 downto 0);
    begin
      for i in v'range loop
        v(i) := '1' when rand_real >= 0.5 else '0';
      end loop;
      return v;
    end function;

    impure function rand_bool(percent_true : natural := 50) return boolean is
    begin
      return rand_int(1, 100) <= percent_true;
    end function;

    impure function draws return natural is
    begin
      return count;
    end function;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use std.textio.all;
use work.rand_pkg.all;

entity tb is
end entity;

architecture test of tb is
  shared variable rv : rand_t;
begin
  process
    variable l : line;
    variable v : integer;
    variable hist : integer_vector(0 to 3) := (others => 0);
    variable seen : boolean_vector(0 to 6);
    variable trues : natural := 0;
  begin
    rv.init(17, 4242);
    write(l, string'("ints:"));
    for i in 1 to 12 loop
      v := rv.rand_int(-5, 5);
      assert v >= -5 and v <= 5 report "rand_int out of range" severity failure;
      write(l, ' ' & integer'image(v));
    end loop;
    writeline(output, l);
    write(l, string'("excl:"));
    for i in 1 to 10 loop
      v := rv.rand_int(0, 4, (1, 3));
      assert v /= 1 and v /= 3 severity failure;
      write(l, ' ' & integer'image(v));
    end loop;
    writeline(output, l);
    for round in 1 to 2 loop
      seen := (others => false);
      write(l, "cyclic " & integer'image(round) & ":");
      for i in 0 to 6 loop
        v := rv.rand_cyclic(7);
        assert not seen(v) report "cyclic value repeated" severity failure;
        seen(v) := true;
        write(l, ' ' & integer'image(v));
      end loop;
      writeline(output, l);
    end loop;
    for i in 1 to 200 loop
      v := rv.dist((10, 0, 30, 60));
      hist(v) := hist(v) + 1;
    end loop;
    assert hist(1) = 0 report "zero weight drawn" severity failure;
    write(l, "dist " & to_string(hist(0)) & " " & to_string(hist(1)) & " " & to_string(hist(2)) & " " & to_string(hist(3)));
    writeline(output, l);
    for i in 1 to 50 loop
      if rv.rand_bool(20) then
        trues := trues + 1;
      end if;
    end loop;
    write(l, "slv " & to_string(rv.rand_slv(12)) & " " & to_hstring(rv.rand_slv(16)) & " trues=" & to_string(trues));
    writeline(output, l);
    write(l, "draws=" & to_string(rv.draws));
    writeline(output, l);
    wait;
  end process;
end architecture;
