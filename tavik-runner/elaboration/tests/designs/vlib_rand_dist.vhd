library ieee;
use ieee.math_real.all;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package rnd_pkg is
  type rnd_t is protected
    procedure init(s : string);
    procedure init(a, b : positive);
    impure function uni return real;
    impure function rand_int(lo, hi : integer) return integer;
    impure function rand_int(lo, hi : integer; exclude : integer_vector) return integer;
    impure function dist(weights : integer_vector) return natural;
    impure function dist_val(pairs : integer_vector) return integer;
    impure function rand_slv(lo, hi : natural; width : positive) return std_logic_vector;
    impure function permutation(n : positive) return integer_vector;
    impure function seeds return string;
  end protected;
end package;

package body rnd_pkg is
  type rnd_t is protected body
    variable s1 : positive := 1;
    variable s2 : positive := 1;

    procedure init(a, b : positive) is
    begin
      s1 := a; s2 := b;
    end procedure;

    procedure init(s : string) is
      variable h1 : natural := 17;
      variable h2 : natural := 5381;
    begin
      for i in s'range loop
        h1 := (h1 * 31 + character'pos(s(i))) mod 30000001;
        h2 := (h2 * 33 + character'pos(s(i))) mod 30000007;
      end loop;
      s1 := h1 + 1;
      s2 := h2 + 1;
    end procedure;

    impure function seeds return string is
    begin
      return integer'image(s1) & "," & integer'image(s2);
    end function;

    impure function uni return real is
      variable r : real;
    begin
      uniform(s1, s2, r);
      return r;
    end function;

    impure function rand_int(lo, hi : integer) return integer is
    begin
      return lo + integer(trunc(uni * real(hi - lo + 1)));
    end function;

    impure function rand_int(lo, hi : integer; exclude : integer_vector) return integer is
      variable v : integer;
      variable bad : boolean;
    begin
      loop
        v := rand_int(lo, hi);
        bad := false;
        for i in exclude'range loop
          if exclude(i) = v then bad := true; end if;
        end loop;
        exit when not bad;
      end loop;
      return v;
    end function;

    impure function dist(weights : integer_vector) return natural is
      variable total, acc, pick : integer := 0;
    begin
      for i in weights'range loop total := total + weights(i); end loop;
      pick := rand_int(1, total);
      for i in weights'range loop
        acc := acc + weights(i);
        if pick <= acc then
          return i - weights'low;
        end if;
      end loop;
      return weights'length - 1;
    end function;

    impure function dist_val(pairs : integer_vector) return integer is
      alias p : integer_vector(0 to pairs'length - 1) is pairs;
      variable w : integer_vector(0 to pairs'length / 2 - 1);
    begin
      for i in w'range loop
        w(i) := p(2 * i + 1);
      end loop;
      return p(2 * dist(w));
    end function;

    impure function rand_slv(lo, hi : natural; width : positive) return std_logic_vector is
    begin
      return std_logic_vector(to_unsigned(rand_int(lo, hi), width));
    end function;

    impure function permutation(n : positive) return integer_vector is
      variable r : integer_vector(0 to n - 1);
      variable j, t : integer;
    begin
      for i in r'range loop r(i) := i; end loop;
      for i in n - 1 downto 1 loop
        j := rand_int(0, i);
        t := r(i); r(i) := r(j); r(j) := t;
      end loop;
      return r;
    end function;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.math_real.all;
use std.textio.all;
use work.rnd_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  function img(v : integer_vector) return string is
    variable l : line;
  begin
    for i in v'range loop
      write(l, integer'image(v(i)));
      if i /= v'right then write(l, ','); end if;
    end loop;
    return l.all;
  end function;
begin
  process
    variable rv : rnd_t;
    variable hist : integer_vector(0 to 3) := (others => 0);
    variable vals : integer_vector(1 to 20);
    variable l : line;
    variable r : real;
    variable k : natural;
  begin
    rv.init(tb'instance_name);
    report "seeds from " & tb'instance_name & " = " & rv.seeds;
    for i in 1 to 400 loop
      k := rv.dist((1, 2, 3, 4));
      hist(k) := hist(k) + 1;
    end loop;
    report "hist " & img(hist);
    for i in vals'range loop
      vals(i) := rv.rand_int(-3, 3, (0, 1, -1));
    end loop;
    report "excl " & img(vals);
    for i in vals'range loop
      vals(i) := rv.dist_val((10, 1, 20, 0, 30, 5));
    end loop;
    report "dist_val " & img(vals);
    report "perm " & img(rv.permutation(10));
    for i in 1 to 4 loop
      write(l, to_hstring(rv.rand_slv(0, 4095, 12)) & " ");
    end loop;
    r := rv.uni;
    write(l, r, right, 12, 5);
    write(l, string'(" | "));
    write(l, to_string(r, 3));
    write(l, string'(" | "));
    write(l, real'image(round(r * 1000.0) / 1000.0));
    writeline(output, l);
    rv.init(12345, 678);
    report "reseeded " & rv.seeds & " first " & integer'image(rv.rand_int(0, 1000000));
    wait;
  end process;
end architecture;
