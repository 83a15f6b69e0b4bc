-- A radix-2 decimation-in-time FFT datapath in signed fixed point: a butterfly entity, a twiddle ROM
-- computed at elaboration and a sequencer that runs the stages in place over a memory; the test bench
-- feeds test signals and checks every bin against a DFT computed with ieee.math_complex.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;
use ieee.math_complex.all;

package fft_pkg is
  constant LOG2N : positive := 4;
  constant N : positive := 2 ** LOG2N;
  constant W : positive := 18;
  constant FRAC : natural := 14;
  subtype sample_t is signed(W - 1 downto 0);
  type cplx_t is record
    re, im : sample_t;
  end record;
  type cplx_mem is array (0 to N - 1) of cplx_t;
  type twiddle_rom is array (0 to N / 2 - 1) of cplx_t;
  type complex_vector is array (natural range <>) of complex;

  function to_fixed(x : real) return sample_t;
  function to_real(x : sample_t) return real;
  function bit_reverse(i : natural; bits : positive) return natural;
  function make_twiddles return twiddle_rom;
  constant TWIDDLES : twiddle_rom;
end package;

package body fft_pkg is
  function to_fixed(x : real) return sample_t is
  begin
    return to_signed(integer(round(x * 2.0 ** FRAC)), W);
  end function;

  function to_real(x : sample_t) return real is
  begin
    return real(to_integer(x)) / 2.0 ** FRAC;
  end function;

  function bit_reverse(i : natural; bits : positive) return natural is
    variable v : unsigned(bits - 1 downto 0) := to_unsigned(i, bits);
    variable r : unsigned(bits - 1 downto 0);
  begin
    for b in 0 to bits - 1 loop
      r(b) := v(bits - 1 - b);
    end loop;
    return to_integer(r);
  end function;

  function make_twiddles return twiddle_rom is
    variable t : twiddle_rom;
    variable z : complex;
  begin
    for k in t'range loop
      z := exp(-math_cbase_j * complex'(MATH_2_PI * real(k) / real(N), 0.0));
      t(k) := (to_fixed(z.re), to_fixed(z.im));
    end loop;
    return t;
  end function;

  constant TWIDDLES : twiddle_rom := make_twiddles;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.fft_pkg.all;

entity butterfly is
  port (a, b, tw : in cplx_t; top, bottom : out cplx_t);
end entity;

architecture rtl of butterfly is
begin
  process (all)
    variable pr, pi : signed(2 * W - 1 downto 0);
    variable t_re, t_im : signed(W downto 0);
  begin
    pr := b.re * tw.re - b.im * tw.im;
    pi := b.re * tw.im + b.im * tw.re;
    t_re := resize(shift_right(pr, FRAC), W + 1);
    t_im := resize(shift_right(pi, FRAC), W + 1);
    -- Scale by one half per stage so that the outputs stay in range.
    top.re <= resize(shift_right(resize(a.re, W + 1) + t_re, 1), W);
    top.im <= resize(shift_right(resize(a.im, W + 1) + t_im, 1), W);
    bottom.re <= resize(shift_right(resize(a.re, W + 1) - t_re, 1), W);
    bottom.im <= resize(shift_right(resize(a.im, W + 1) - t_im, 1), W);
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.fft_pkg.all;

entity fft_core is
  port (
    clk, start : in std_logic;
    load_en : in std_logic;
    load_addr : in natural range 0 to N - 1;
    load_data : in cplx_t;
    done : out std_logic;
    result : out cplx_mem);
end entity;

architecture rtl of fft_core is
  signal mem : cplx_mem;
  signal a, b, tw, top, bottom : cplx_t;
  signal ia, ib : natural range 0 to N - 1 := 0;
  signal stage : natural range 0 to LOG2N := LOG2N;
  signal index : natural range 0 to N / 2 := 0;
begin
  bf : entity work.butterfly port map (a, b, tw, top, bottom);

  result <= mem;
  done <= '1' when stage = LOG2N else '0';

  -- Address generation of butterfly number index in the current stage.
  addresses : process (stage, index)
    variable span, grp, pos : natural;
  begin
    if stage < LOG2N and index < N / 2 then
      span := 2 ** stage;
      grp := index / span;
      pos := index mod span;
      ia <= grp * 2 * span + pos;
      ib <= grp * 2 * span + pos + span;
    else
      ia <= 0;
      ib <= 0;
    end if;
  end process;

  a <= mem(ia);
  b <= mem(ib);
  tw <= TWIDDLES((index mod 2 ** stage) * 2 ** (LOG2N - 1 - stage)) when stage < LOG2N and index < N / 2
        else TWIDDLES(0);

  control : process (clk)
  begin
    if rising_edge(clk) then
      if load_en = '1' then
        mem(bit_reverse(load_addr, LOG2N)) <= load_data;
      elsif start = '1' then
        stage <= 0;
        index <= 0;
      elsif stage < LOG2N then
        mem(ia) <= top;
        mem(ib) <= bottom;
        if index = N / 2 - 1 then
          index <= 0;
          stage <= stage + 1;
        else
          index <= index + 1;
        end if;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;
use ieee.math_complex.all;
use work.fft_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal start, load_en, done : std_logic := '0';
  signal load_addr : natural range 0 to N - 1 := 0;
  signal load_data : cplx_t := ((others => '0'), (others => '0'));
  signal result : cplx_mem;
  signal finished : boolean := false;

  function dft(x : complex_vector) return complex_vector is
    variable y : complex_vector(x'range);
    variable acc : complex;
  begin
    for k in x'range loop
      acc := (0.0, 0.0);
      for t in x'range loop
        acc := acc + x(t) * exp(complex'(0.0, -MATH_2_PI * real(k * t) / real(x'length)));
      end loop;
      y(k) := acc / real(x'length);
    end loop;
    return y;
  end function;

  function signal_of(kind, t : natural) return complex is
  begin
    case kind is
      when 0 => return (0.9 * cos(MATH_2_PI * 3.0 * real(t) / real(N)), 0.0);
      when 1 => return (0.5 * sin(MATH_2_PI * real(t) / real(N)) + 0.25, 0.3 * cos(MATH_2_PI * 5.0 * real(t) / real(N)));
      when others => if t < 4 then return (0.75, -0.25); else return (0.0, 0.0); end if;
    end case;
  end function;
begin
  clk <= not clk after 5 ns when not finished;

  dut : entity work.fft_core port map (clk, start, load_en, load_addr, load_data, done, result);

  process
    variable x, expected : complex_vector(0 to N - 1);
    variable got : complex;
    variable err, worst : real;
    variable peak_bin : natural;
    variable peak : real;
    variable t0 : time;
  begin
    for kind in 0 to 2 loop
      for t in 0 to N - 1 loop
        x(t) := signal_of(kind, t);
        wait until rising_edge(clk);
        load_en <= '1';
        load_addr <= t;
        load_data <= (to_fixed(x(t).re), to_fixed(x(t).im));
      end loop;
      wait until rising_edge(clk);
      load_en <= '0';
      start <= '1';
      wait until rising_edge(clk);
      start <= '0';
      t0 := now;
      wait until rising_edge(clk) and done = '1' for 2 us;
      expected := dft(x);
      worst := 0.0;
      peak := 0.0;
      peak_bin := 0;
      for k in 0 to N - 1 loop
        got := (to_real(result(k).re), to_real(result(k).im));
        err := abs (got - expected(k));
        worst := realmax(worst, err);
        if abs (got) > peak then
          peak := abs (got);
          peak_bin := k;
        end if;
      end loop;
      report "signal " & integer'image(kind) & ": " & integer'image((now - t0) / 10 ns) & " cycles, peak bin "
        & integer'image(peak_bin) & " magnitude " & to_string(peak, "%.4f") & " phase "
        & to_string(arg(expected(peak_bin)), "%.3f") & ", worst error below 1e-3: " & boolean'image(worst < 1.0e-3)
        & ", bin 0 = " & to_hstring(result(0).re) & "/" & to_hstring(result(0).im);
    end loop;
    finished <= true;
    wait;
  end process;
end architecture;
