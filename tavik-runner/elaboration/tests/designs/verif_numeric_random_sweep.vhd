library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;
use ieee.fixed_pkg.all;
use ieee.fixed_float_types.all;
entity tb is end entity;
architecture sim of tb is
begin
  process
    variable s1 : positive := 17;
    variable s2 : positive := 4242;
    variable r : real;
    variable a, b : signed(11 downto 0);
    variable ua, ub : unsigned(9 downto 0);
    variable h1, h2, h3, h4, h5 : integer := 0;
    variable fa, fb : sfixed(5 downto -6);
    variable fq : sfixed(5 downto -6);
    impure function rnd(lo, hi : integer) return integer is
    begin
      uniform(s1, s2, r);
      return lo + integer(floor(r * real(hi - lo + 1)));
    end function;
    procedure mix(variable h : inout integer; v : integer) is
    begin
      h := (h * 31 + v) mod 1000003;
    end procedure;
  begin
    for i in 1 to 3000 loop
      a := to_signed(rnd(-2048, 2047), 12);
      b := to_signed(rnd(-2048, 2047), 12);
      if b = 0 then b := to_signed(1, 12); end if;
      ua := to_unsigned(rnd(0, 1023), 10);
      ub := to_unsigned(rnd(1, 1023), 10);
      mix(h1, to_integer(a / b)); mix(h1, to_integer(a mod b)); mix(h1, to_integer(a rem b));
      mix(h1, to_integer(resize(a * b, 12))); mix(h1, to_integer(a + b)); mix(h1, to_integer(a - b));
      mix(h2, to_integer(ua / ub)); mix(h2, to_integer(ua mod ub)); mix(h2, to_integer(ua * ub));
      mix(h2, to_integer(shift_right(ua, i mod 11))); mix(h2, to_integer(rotate_left(ua, i mod 13)));
      mix(h3, to_integer(shift_right(a, i mod 13))); mix(h3, to_integer(shift_left(a, i mod 5)));
      mix(h3, to_integer(resize(a, 7))); mix(h3, to_integer(resize(ua, 6))); mix(h3, to_integer(a sra (i mod 4)));
      mix(h3, boolean'pos(a < b) + 2 * boolean'pos(ua >= ub) + 4 * boolean'pos(a = to_integer(b)) + 8 * boolean'pos(ua > 500));
      mix(h4, to_integer(signed'(a(5 downto 0) & b(5 downto 0))) + to_integer(abs a) + to_integer(-b));
      mix(h4, find_leftmost(ua, '1') + 3 * find_rightmost(ub, '1'));
      fa := to_sfixed(real(rnd(-2000, 2000)) / 64.0, fa);
      fb := to_sfixed(real(rnd(-2000, 2000)) / 64.0, fb);
      fq := resize(fa * fb, fq);
      mix(h5, integer(to_real(fq) * 64.0));
      fq := resize(fa + fb, fq, fixed_wrap, fixed_truncate);
      mix(h5, integer(to_real(fq) * 64.0));
      if fb /= 0 then
        fq := resize(fa / fb, fq);
        mix(h5, integer(to_real(fq) * 64.0));
      end if;
    end loop;
    report "hashes " & integer'image(h1) & " " & integer'image(h2) & " " & integer'image(h3) & " " &
           integer'image(h4) & " " & integer'image(h5);
    report "last " & to_string(a) & " " & to_string(ub) & " " & to_string(fq) & " std_match " &
           boolean'image(std_match(std_logic_vector'("1-0"), "110")) & " to_01 " & to_string(to_01(unsigned'("1X0"), '1'));
    wait;
  end process;
end architecture;
