library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;
package rand_pkg is
  type rand_t is protected
    procedure seed(a, b : positive);
    impure function uniform_real return real;
    impure function range_int(lo, hi : integer) return integer;
    impure function slv(n : positive) return std_logic_vector;
    impure function gaussian return real;
    impure function draws return natural;
  end protected;
end package;
package body rand_pkg is
  type rand_t is protected body
    variable s1 : positive := 1;
    variable s2 : positive := 1;
    variable n : natural := 0;
    procedure seed(a, b : positive) is
    begin
      s1 := a; s2 := b; n := 0;
    end procedure;
    impure function uniform_real return real is
      variable r : real;
    begin
      uniform(s1, s2, r);
      n := n + 1;
      return r;
    end function;
    impure function range_int(lo, hi : integer) return integer is
    begin
      return lo + integer(floor(uniform_real * real(hi - lo + 1)));
    end function;
    impure function slv(n : positive) return std_logic_vector is
      variable v : std_logic_vector(n - 1 downto 0);
    begin
      for i in v'range loop
        if uniform_real > 0.5 then v(i) := '1'; else v(i) := '0'; end if;
      end loop;
      return v;
    end function;
    impure function gaussian return real is
      variable u1, u2 : real;
    begin
      u1 := uniform_real;
      u2 := uniform_real;
      return sqrt(-2.0 * log(u1)) * cos(MATH_2_PI * u2);
    end function;
    impure function draws return natural is
    begin
      return n;
    end function;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;
use work.rand_pkg.all;
entity tb is end entity;
architecture sim of tb is
  shared variable rng : rand_t;
  signal bus_a : std_logic_vector(11 downto 0);
  signal done_a, done_b : boolean := false;
begin
  pa : process
    variable hist : integer_vector(0 to 6) := (others => 0);
    variable g, sum, sq : real := 0.0;
    variable k : integer;
  begin
    rng.seed(31415, 92653);
    for i in 1 to 2000 loop
      g := rng.gaussian;
      sum := sum + g;
      sq := sq + g * g;
      k := integer(realmax(-3.0, realmin(3.0, round(g))));
      hist(k + 3) := hist(k + 3) + 1;
    end loop;
    report "mean " & to_string(sum / 2000.0, 4) & " var " & to_string(sq / 2000.0 - (sum / 2000.0) ** 2, 4);
    for i in hist'range loop
      report "bin " & integer'image(i - 3) & " " & integer'image(hist(i));
    end loop;
    for i in 1 to 4 loop
      bus_a <= rng.slv(12);
      wait for 10 ns;
      report "bus " & to_hstring(bus_a) & " int " & integer'image(rng.range_int(-5, 5));
    end loop;
    done_a <= true;
    wait;
  end process;
  pb : process
  begin
    wait until done_a;
    report "draws " & integer'image(rng.draws);
    wait;
  end process;
end architecture;
