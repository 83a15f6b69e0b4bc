-- A streaming radix-2 decimation-in-time FFT: one frame a clock through LOG2N registered stages of
-- butterfly instances with math_real twiddles quantized to Q1.14, each stage scaling by one half. The
-- test bench checks every output frame against a real-number DFT. FRAMES sets the length of the run.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package fft_pkg is
  type cplx is record
    re, im : signed(15 downto 0);
  end record;
  type cplx_array is array (natural range <>) of cplx;
  constant CPLX_ZERO : cplx := (re => (others => '0'), im => (others => '0'));

  function bit_reverse(i, bits : natural) return natural;
end package fft_pkg;

package body fft_pkg is
  function bit_reverse(i, bits : natural) return natural is
    variable v : unsigned(bits - 1 downto 0) := to_unsigned(i, bits);
    variable r : unsigned(bits - 1 downto 0);
  begin
    for b in 0 to bits - 1 loop
      r(b) := v(bits - 1 - b);
    end loop;
    return to_integer(r);
  end function;
end package body fft_pkg;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.fft_pkg.all;

entity butterfly is
  generic (W_RE, W_IM : integer);
  port (a, b : in cplx; y0, y1 : out cplx);
end entity butterfly;

architecture rtl of butterfly is
  -- (x + 1) / 2 rounded, from 18 bits back to 16.
  function halve(x : signed(17 downto 0)) return signed is
    variable r : signed(17 downto 0) := x + 1;
  begin
    return r(16 downto 1);
  end function;
begin
  process (a, b) is
    variable pr, pi : signed(32 downto 0);
    variable tr, ti : signed(17 downto 0);
  begin
    pr := resize(b.re * to_signed(W_RE, 16), 33) - resize(b.im * to_signed(W_IM, 16), 33) + 2 ** 13;
    pi := resize(b.re * to_signed(W_IM, 16), 33) + resize(b.im * to_signed(W_RE, 16), 33) + 2 ** 13;
    tr := resize(shift_right(pr, 14), 18);
    ti := resize(shift_right(pi, 14), 18);
    y0.re <= halve(resize(a.re, 18) + tr);
    y0.im <= halve(resize(a.im, 18) + ti);
    y1.re <= halve(resize(a.re, 18) - tr);
    y1.im <= halve(resize(a.im, 18) - ti);
  end process;
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;
use work.fft_pkg.all;

entity fft_stage is
  generic (N, SPAN : positive);
  port (clk : in std_logic; d : in cplx_array(0 to N - 1); q : out cplx_array(0 to N - 1));
end entity fft_stage;

architecture rtl of fft_stage is
  constant HALF : positive := SPAN / 2;
  signal y : cplx_array(0 to N - 1);
begin
  groups : for g in 0 to N / SPAN - 1 generate
    pairs : for j in 0 to HALF - 1 generate
      constant ANGLE : real := -MATH_2_PI * real(j) / real(SPAN);
    begin
      bf : entity work.butterfly
        generic map (W_RE => integer(round(cos(ANGLE) * 16384.0)), W_IM => integer(round(sin(ANGLE) * 16384.0)))
        port map (a => d(g * SPAN + j), b => d(g * SPAN + j + HALF), y0 => y(g * SPAN + j), y1 => y(g * SPAN + j + HALF));
    end generate;
  end generate;

  process (clk) is
  begin
    if rising_edge(clk) then
      q <= y;
    end if;
  end process;
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;
use work.fft_pkg.all;

entity fft is
  generic (LOG2N : positive);
  port (
    clk       : in std_logic;
    valid_in  : in std_logic;
    x         : in cplx_array(0 to 2 ** LOG2N - 1);
    valid_out : out std_logic;
    y         : out cplx_array(0 to 2 ** LOG2N - 1));
end entity fft;

architecture pipelined of fft is
  constant N : positive := 2 ** LOG2N;
  type frames is array (0 to LOG2N) of cplx_array(0 to N - 1);
  signal data  : frames;
  signal valid : std_logic_vector(0 to LOG2N) := (others => '0');
begin
  process (clk) is
  begin
    if rising_edge(clk) then
      for i in 0 to N - 1 loop
        data(0)(bit_reverse(i, LOG2N)) <= x(i);
      end loop;
      valid <= valid_in & valid(0 to LOG2N - 1);
    end if;
  end process;

  stages : for s in 1 to LOG2N generate
    stage : entity work.fft_stage generic map (N => N, SPAN => 2 ** s)
      port map (clk => clk, d => data(s - 1), q => data(s));
  end generate;

  y <= data(LOG2N);
  valid_out <= valid(LOG2N);
end architecture pipelined;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;
use work.fft_pkg.all;

entity tb is
  generic (FRAMES : positive := 40; LOG2N : positive := 4);
end entity tb;

architecture sim of tb is
  constant POINTS : positive := 2 ** LOG2N;

  -- Sample n of frame f: a tone whose bin moves with the frame, plus hashed noise, within +-0.45.
  function sample(f, n : natural; imaginary : boolean) return integer is
    variable noise : integer;
    variable phase : real := MATH_2_PI * real(((f mod POINTS) * n) mod POINTS) / real(POINTS);
  begin
    if imaginary then
      noise := (f * 7919 + n * 104729 + 17) mod 4001 - 2000;
      return integer(round(sin(phase) * 9000.0)) + noise;
    else
      noise := (f * 15485 + n * 32749 + f * n * 31) mod 4001 - 2000;
      return integer(round(cos(phase) * 9000.0)) + noise;
    end if;
  end function;

  signal clk       : std_logic := '0';
  signal valid_in  : std_logic := '0';
  signal x         : cplx_array(0 to POINTS - 1) := (others => CPLX_ZERO);
  signal valid_out : std_logic;
  signal y         : cplx_array(0 to POINTS - 1);
  signal running   : boolean := true;
begin
  clk <= not clk after 5 ns when running;
  dut : entity work.fft generic map (LOG2N => LOG2N)
    port map (clk => clk, valid_in => valid_in, x => x, valid_out => valid_out, y => y);

  stimulus : process is
  begin
    for f in 0 to FRAMES - 1 loop
      for n in 0 to POINTS - 1 loop
        x(n) <= (re => to_signed(sample(f, n, false), 16), im => to_signed(sample(f, n, true), 16));
      end loop;
      valid_in <= '1';
      wait until rising_edge(clk);
    end loop;
    valid_in <= '0';
    wait;
  end process;

  check : process is
    type real_array is array (0 to POINTS - 1) of real;
    variable c, s         : real_array;
    variable xr, xi       : real_array;
    variable er, ei, err  : real;
    variable worst        : real := 0.0;
    variable worst_frame  : natural := 0;
    variable misses       : natural := 0;
    variable checksum     : natural := 0;
    variable peak_bin     : natural;
    variable peak         : integer;
    variable peaks_right  : natural := 0;
  begin
    for k in 0 to POINTS - 1 loop
      c(k) := cos(MATH_2_PI * real(k) / real(POINTS));
      s(k) := sin(MATH_2_PI * real(k) / real(POINTS));
    end loop;
    for f in 0 to FRAMES - 1 loop
      wait until falling_edge(clk) and valid_out = '1';
      for n in 0 to POINTS - 1 loop
        xr(n) := real(sample(f, n, false));
        xi(n) := real(sample(f, n, true));
      end loop;
      peak_bin := 0;
      peak := -1;
      for k in 0 to POINTS - 1 loop
        er := 0.0;
        ei := 0.0;
        for n in 0 to POINTS - 1 loop
          er := er + xr(n) * c((k * n) mod POINTS) + xi(n) * s((k * n) mod POINTS);
          ei := ei + xi(n) * c((k * n) mod POINTS) - xr(n) * s((k * n) mod POINTS);
        end loop;
        err := abs (real(to_integer(y(k).re)) - er / real(POINTS)) + abs (real(to_integer(y(k).im)) - ei / real(POINTS));
        if err > worst then
          worst := err;
          worst_frame := f;
        end if;
        if err > real(2 * LOG2N) then
          misses := misses + 1;
        end if;
        if abs (to_integer(y(k).re)) + abs (to_integer(y(k).im)) > peak then
          peak := abs (to_integer(y(k).re)) + abs (to_integer(y(k).im));
          peak_bin := k;
        end if;
        checksum := (checksum * 33 + to_integer(unsigned(y(k).re)) + 7 * to_integer(unsigned(y(k).im))) mod 999983;
      end loop;
      if peak_bin = f mod POINTS then
        peaks_right := peaks_right + 1;
      end if;
    end loop;
    assert misses = 0 report integer'image(misses) & " bins off the DFT" severity error;
    assert peaks_right = FRAMES report "the tone's bin was lost in " & integer'image(FRAMES - peaks_right)
      & " frames" severity error;
    report integer'image(FRAMES) & " frames of " & integer'image(POINTS) & " points: checksum "
      & integer'image(checksum) & ", worst error " & integer'image(integer(floor(worst * 100.0)))
      & "/100 LSB in frame " & integer'image(worst_frame);
    running <= false;
    wait;
  end process;
end architecture sim;
