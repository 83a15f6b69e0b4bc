-- Random stimulus from a protected generator: math_real.uniform with its own seeds, integers in a range,
-- weighted choices, random vectors of a given width, and a shuffle that visits every value once.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;

entity tb is
end entity;

architecture bench of tb is
  type weights_t is array (natural range <>) of natural;

  type random_t is protected
    procedure seed(a, b : positive);
    impure function uniform01 return real;
    impure function int_range(lo, hi : integer) return integer;
    impure function weighted(w : weights_t) return natural;
    impure function vector(width : positive) return std_logic_vector;
    impure function draws return natural;
  end protected;

  type random_t is protected body
    variable s1 : positive := 1;
    variable s2 : positive := 1;
    variable n : natural := 0;

    procedure seed(a, b : positive) is
    begin
      s1 := a;
      s2 := b;
    end procedure;

    impure function uniform01 return real is
      variable r : real;
    begin
      uniform(s1, s2, r);
      n := n + 1;
      return r;
    end function;

    impure function int_range(lo, hi : integer) return integer is
    begin
      return lo + integer(floor(uniform01 * real(hi - lo + 1)));
    end function;

    impure function weighted(w : weights_t) return natural is
      variable total, acc, pick : natural := 0;
    begin
      for i in w'range loop
        total := total + w(i);
      end loop;
      pick := int_range(0, total - 1);
      for i in w'range loop
        acc := acc + w(i);
        if pick < acc then
          return i;
        end if;
      end loop;
      report "weighted: no choice" severity failure;
      return w'high;
    end function;

    impure function vector(width : positive) return std_logic_vector is
      variable v : std_logic_vector(width - 1 downto 0);
    begin
      for i in v'range loop
        if uniform01 < 0.5 then
          v(i) := '0';
        else
          v(i) := '1';
        end if;
      end loop;
      return v;
    end function;

    impure function draws return natural is
    begin
      return n;
    end function;
  end protected body;

  shared variable rnd : random_t;
  signal stim : std_logic_vector(11 downto 0);
  signal seen_count : natural := 0;
begin
  driver : process
    variable hist : weights_t(0 to 3) := (others => 0);
    variable v : integer;
    variable deck : integer_vector(0 to 15);
    variable j, tmp : integer;
    variable used : bit_vector(0 to 15) := (others => '0');
    variable ok : boolean := true;
    variable lo, hi : integer := 0;
    variable first : real;
    variable seven : std_logic_vector(6 downto 0);
  begin
    rnd.seed(42, 17);
    first := rnd.uniform01;
    rnd.seed(42, 17);
    assert rnd.uniform01 = first report "the same seeds give the same sequence" severity error;

    -- Every draw of a range lies in it and both ends are reached.
    lo := 100;
    hi := 0;
    for i in 1 to 400 loop
      v := rnd.int_range(3, 9);
      assert v >= 3 and v <= 9 report "out of range: " & integer'image(v) severity error;
      if v < lo then lo := v; end if;
      if v > hi then hi := v; end if;
    end loop;
    report "range 3..9 reached " & integer'image(lo) & " .. " & integer'image(hi);

    -- Weighted choice: weight 0 never wins; the big weight wins most.
    for i in 1 to 1000 loop
      v := rnd.weighted((10, 0, 60, 30));
      hist(v) := hist(v) + 1;
    end loop;
    assert hist(1) = 0 report "zero weight chosen" severity error;
    assert hist(2) > hist(3) and hist(3) > hist(0)
      report "weights not honoured: " & integer'image(hist(0)) & " " & integer'image(hist(2)) & " " &
             integer'image(hist(3)) severity error;
    report "weighted totals add up: " & boolean'image(hist(0) + hist(1) + hist(2) + hist(3) = 1000);

    -- Fisher-Yates shuffle of 0..15; every value appears once.
    for i in deck'range loop
      deck(i) := i;
    end loop;
    for i in deck'high downto 1 loop
      j := rnd.int_range(0, i);
      tmp := deck(i);
      deck(i) := deck(j);
      deck(j) := tmp;
    end loop;
    for i in deck'range loop
      if used(deck(i)) = '1' then
        ok := false;
      end if;
      used(deck(i)) := '1';
    end loop;
    report "shuffle is a permutation: " & boolean'image(ok and used = (used'range => '1')) &
      ", moved: " & boolean'image(deck /= (0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15));

    -- Random vectors drive a signal; the monitor counts changes.
    for i in 1 to 20 loop
      stim <= rnd.vector(stim'length);
      wait for 10 ns;
      assert stim'length = 12 and not is_x(stim) report "bad vector" severity error;
    end loop;
    seven := rnd.vector(7);
    report "vector 7 bits: " & to_string(seven) & ", draws so far " &
      integer'image(rnd.draws) & ", monitor saw " & integer'image(seen_count);
    wait;
  end process;

  monitor : process (stim)
  begin
    if stim'event then
      seen_count <= seen_count + 1;
    end if;
  end process;
end architecture;
