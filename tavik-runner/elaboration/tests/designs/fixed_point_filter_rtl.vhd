-- Fixed-point RTL: a first-order low-pass filter with sfixed ports and a
-- coefficient computed from a real generic, an ufixed gain stage, a sine
-- table computed with math_real, and a few float_pkg operations.
library ieee;
use ieee.std_logic_1164.all;
use ieee.fixed_pkg.all;

entity lowpass is
  generic (ALPHA : real := 0.25);
  port (clk, rst : in std_logic;
        x : in sfixed(1 downto -10);
        y : out sfixed(1 downto -10));
end entity;

architecture rtl of lowpass is
  constant A : sfixed(1 downto -10) := to_sfixed(ALPHA, 1, -10);
  signal acc : sfixed(1 downto -10) := (others => '0');
begin
  process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        acc <= (others => '0');
      else
        -- acc := acc + alpha * (x - acc)
        acc <= resize(acc + A * (x - acc), acc'high, acc'low);
      end if;
    end if;
  end process;
  y <= acc;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.fixed_float_types.all;
use ieee.fixed_pkg.all;

entity gain is
  port (a : in ufixed(3 downto -4); k : in ufixed(1 downto -2);
        p : out ufixed(5 downto -6); sat : out ufixed(3 downto -4));
end entity;

architecture rtl of gain is
begin
  p <= a * k;
  sat <= resize(a * k, sat'high, sat'low, fixed_saturate, fixed_truncate);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;

entity sine_rom is
  generic (ENTRIES : positive := 16; BITS : positive := 8);
  port (idx : in natural range 0 to ENTRIES - 1; value : out signed(BITS - 1 downto 0));
end entity;

architecture rtl of sine_rom is
  constant IDX_BITS : natural := integer(ceil(log2(real(ENTRIES))));
  type table_t is array (0 to ENTRIES - 1) of signed(BITS - 1 downto 0);
  function make_table return table_t is
    variable t : table_t;
    constant amp : real := real(2 ** (BITS - 1) - 1);
  begin
    for i in t'range loop
      t(i) := to_signed(integer(round(amp * sin(MATH_2_PI * real(i) / real(ENTRIES)))), BITS);
    end loop;
    return t;
  end function;
  constant table : table_t := make_table;
begin
  value <= table(idx);
  assert 2 ** IDX_BITS = ENTRIES report "entries not a power of two" severity warning;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.fixed_pkg.all;
use ieee.float_pkg.all;
use ieee.math_real.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal x, y : sfixed(1 downto -10) := (others => '0');
  signal a : ufixed(3 downto -4);
  signal k : ufixed(1 downto -2);
  signal p : ufixed(5 downto -6);
  signal sat : ufixed(3 downto -4);
  signal idx : natural range 0 to 15 := 0;
  signal sine : signed(7 downto 0);
  signal running : boolean := true;
begin
  clk <= not clk after 5 ns when running;

  u_lp : entity work.lowpass generic map (ALPHA => 0.25) port map (clk, rst, x, y);
  u_gain : entity work.gain port map (a, k, p, sat);
  u_sin : entity work.sine_rom port map (idx, sine);

  stim : process
    variable f1, f2, f3 : float32;
    variable yr : real;
  begin
    wait until rising_edge(clk);
    rst <= '0';
    x <= to_sfixed(1.0, x);
    for i in 1 to 12 loop
      wait until rising_edge(clk);
    end loop;
    wait for 1 ns;
    yr := to_real(y);
    report "lowpass after 12 steps: " & real'image(yr);
    assert abs (yr - (1.0 - 0.75 ** 12)) < 0.01 report "lowpass off" severity error;

    a <= to_ufixed(5.5, 3, -4);
    k <= to_ufixed(2.25, 1, -2);
    wait for 1 ns;
    report "gain " & real'image(to_real(p)) & " saturated " & real'image(to_real(sat));
    assert to_real(p) = 12.375 severity error;
    assert to_real(sat) = 12.375 severity error;
    a <= to_ufixed(15.0, 3, -4);
    k <= to_ufixed(3.0, 1, -2);
    wait for 1 ns;
    report "gain " & real'image(to_real(p)) & " saturated " & real'image(to_real(sat));
    assert sat = ufixed'(to_ufixed(15.9375, 3, -4)) severity error;
    report "sat bits " & to_string(sat);

    for i in 0 to 15 loop
      idx <= i;
      wait for 1 ns;
      if i mod 4 = 0 then
        report "sine(" & integer'image(i) & ") = " & integer'image(to_integer(sine));
      end if;
    end loop;

    f1 := to_float(1.5);
    f2 := to_float(-0.25);
    f3 := f1 * f2 + f1;
    report "float " & real'image(to_real(f3)) & " bits " & to_string(f3);
    assert to_real(f3) = 1.125 severity error;
    assert f1 > f2 severity error;
    report "sqrt " & real'image(to_real(sqrt(to_float(2.25))));
    running <= false;
    wait;
  end process;
end architecture;
