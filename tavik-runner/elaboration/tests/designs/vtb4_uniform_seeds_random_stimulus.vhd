-- Random stimulus from ieee.math_real.uniform: two independent streams with their own seed pairs, a
-- random integer in a range, a random vector, a weighted choice and a histogram of a thousand draws;
-- the seeds are printed before and after so that a failing run can be replayed from them.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;

entity tb is
end entity;

architecture bench of tb is
  signal stim : std_logic_vector(11 downto 0) := (others => '0');
  signal valid : std_logic := '0';
begin
  main : process
    variable s1 : positive := 42;
    variable s2 : positive := 2026;
    variable t1 : positive := 7;
    variable t2 : positive := 99;
    variable r : real;
    type hist_t is array (0 to 7) of natural;
    variable hist : hist_t := (others => 0);
    variable picks : string(1 to 20);
    variable total : real := 0.0;
    variable lo, hi : real := 0.5;

    impure function rand_int(min, max : integer) return integer is
      variable x : real;
    begin
      uniform(s1, s2, x);
      return min + integer(floor(x * real(max - min + 1)));
    end function;

    impure function rand_slv(width : positive) return std_logic_vector is
      variable x : real;
      variable v : std_logic_vector(width - 1 downto 0);
    begin
      for i in v'range loop
        uniform(s1, s2, x);
        v(i) := '1' when x > 0.5 else '0';
      end loop;
      return v;
    end function;

    procedure weighted(variable c : out character) is
      variable x : real;
    begin
      uniform(t1, t2, x);
      if x < 0.6 then
        c := 'r';
      elsif x < 0.9 then
        c := 'w';
      else
        c := 'i';
      end if;
    end procedure;
  begin
    report "seeds " & integer'image(s1) & " " & integer'image(s2);
    for i in 1 to 1000 loop
      uniform(s1, s2, r);
      assert r > 0.0 and r < 1.0 report "out of range " & real'image(r) severity failure;
      hist(integer(floor(r * 8.0))) := hist(integer(floor(r * 8.0))) + 1;
      total := total + r;
      lo := realmin(lo, r);
      hi := realmax(hi, r);
    end loop;
    for b in hist'range loop
      report "bin " & integer'image(b) & ": " & integer'image(hist(b));
    end loop;
    report "mean " & real'image(round(total / 1000.0 * 1.0e4) / 1.0e4) & " min < 0.01 " &
      boolean'image(lo < 0.01) & " max > 0.99 " & boolean'image(hi > 0.99);
    for i in picks'range loop
      weighted(picks(i));
    end loop;
    report "picks " & picks;
    for i in 1 to 6 loop
      stim <= rand_slv(12);
      valid <= '1';
      wait for 10 ns;
      report "stim " & to_hstring(stim) & " len " & integer'image(rand_int(1, 16)) & " die " &
        integer'image(rand_int(1, 6));
    end loop;
    report "seeds now " & integer'image(s1) & " " & integer'image(s2) & " / " & integer'image(t1) & " " &
      integer'image(t2);
    wait;
  end process;
end architecture;
