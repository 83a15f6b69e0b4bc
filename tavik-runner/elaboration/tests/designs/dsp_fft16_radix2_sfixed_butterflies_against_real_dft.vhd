-- A 16-point radix-2 decimation-in-time FFT on sfixed samples: twiddles from math_real, bit-reversed
-- input order, one butterfly stage per clock over a register file of complex values; the bench feeds a
-- two-tone signal and an impulse and checks every bin against a DFT computed in real arithmetic.
library ieee;
use ieee.std_logic_1164.all;
use ieee.math_real.all;
use ieee.fixed_pkg.all;

package fft_pkg is
  constant N      : positive := 16;
  constant STAGES : positive := 4;
  subtype sample_t is sfixed(7 downto -12);
  type complex_t is record
    re, im : sample_t;
  end record;
  type vector_t is array (0 to N - 1) of complex_t;
  type twiddles_t is array (0 to N / 2 - 1) of complex_t;

  function make_twiddles return twiddles_t;
  constant TWIDDLE : twiddles_t;
  function bit_reverse(i : natural) return natural;
  function butterfly_stage(x : vector_t; stage : natural) return vector_t;
end package;

package body fft_pkg is
  function make_twiddles return twiddles_t is
    variable t : twiddles_t;
  begin
    for k in t'range loop
      t(k).re := to_sfixed(cos(MATH_2_PI * real(k) / real(N)), sample_t'high, sample_t'low);
      t(k).im := to_sfixed(-sin(MATH_2_PI * real(k) / real(N)), sample_t'high, sample_t'low);
    end loop;
    return t;
  end function;

  constant TWIDDLE : twiddles_t := make_twiddles;

  function bit_reverse(i : natural) return natural is
    variable r : natural := 0;
    variable v : natural := i;
  begin
    for b in 1 to STAGES loop
      r := r * 2 + v mod 2;
      v := v / 2;
    end loop;
    return r;
  end function;

  function cmul(a, w : complex_t) return complex_t is
  begin
    return (re => resize(a.re * w.re - a.im * w.im, sample_t'high, sample_t'low),
            im => resize(a.re * w.im + a.im * w.re, sample_t'high, sample_t'low));
  end function;

  function butterfly_stage(x : vector_t; stage : natural) return vector_t is
    constant half : positive := 2 ** stage;
    variable y    : vector_t := x;
    variable t    : complex_t;
    variable top  : natural;
  begin
    for grp in 0 to N / (2 * half) - 1 loop
      for j in 0 to half - 1 loop
        top := grp * 2 * half + j;
        t := cmul(x(top + half), TWIDDLE(j * N / (2 * half)));
        y(top).re := resize(x(top).re + t.re, sample_t'high, sample_t'low);
        y(top).im := resize(x(top).im + t.im, sample_t'high, sample_t'low);
        y(top + half).re := resize(x(top).re - t.re, sample_t'high, sample_t'low);
        y(top + half).im := resize(x(top).im - t.im, sample_t'high, sample_t'low);
      end loop;
    end loop;
    return y;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.fixed_pkg.all;
use work.fft_pkg.all;

entity fft16 is
  port (
    clk, load : in std_ulogic;
    samples   : in vector_t;
    bins      : out vector_t;
    done      : out std_ulogic
  );
end entity;

architecture rtl of fft16 is
  signal regs  : vector_t;
  signal stage : natural range 0 to STAGES := STAGES;
begin
  bins <= regs;
  done <= '1' when stage = STAGES and load = '0' else '0';

  process (clk)
  begin
    if rising_edge(clk) then
      if load = '1' then
        for i in 0 to N - 1 loop
          regs(bit_reverse(i)) <= samples(i);
        end loop;
        stage <= 0;
      elsif stage < STAGES then
        regs <= butterfly_stage(regs, stage);
        stage <= stage + 1;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.math_real.all;
use ieee.fixed_pkg.all;
use std.env.all;
use work.fft_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  type reals is array (0 to N - 1) of real;
  signal clk, load, done : std_ulogic := '0';
  signal samples, bins   : vector_t;
  signal running         : boolean := true;
begin
  clk <= not clk after 5 ns when running;

  dut : entity work.fft16 port map (clk => clk, load => load, samples => samples, bins => bins, done => done);

  stimulus : process
    variable failures : natural := 0;

    procedure transform(x : reals; name : string) is
      variable re, im    : real;
      variable worst     : real := 0.0;
      variable peak_bin  : natural := 0;
      variable peak      : real := 0.0;
      variable magnitude : real;
    begin
      for i in x'range loop
        samples(i) <= (re => to_sfixed(x(i), sample_t'high, sample_t'low),
                       im => to_sfixed(0.0, sample_t'high, sample_t'low));
      end loop;
      load <= '1';
      wait until rising_edge(clk);
      load <= '0';
      wait until rising_edge(clk) and done = '1';
      for k in 0 to N - 1 loop
        re := 0.0;
        im := 0.0;
        for i in 0 to N - 1 loop
          re := re + x(i) * cos(MATH_2_PI * real(i * k) / real(N));
          im := im - x(i) * sin(MATH_2_PI * real(i * k) / real(N));
        end loop;
        worst := maximum(worst, abs (to_real(bins(k).re) - re));
        worst := maximum(worst, abs (to_real(bins(k).im) - im));
        magnitude := sqrt(to_real(bins(k).re) ** 2 + to_real(bins(k).im) ** 2);
        if k <= N / 2 and magnitude > peak then
          peak := magnitude;
          peak_bin := k;
        end if;
      end loop;
      if worst > 0.01 then
        failures := failures + 1;
        report name & ": error " & real'image(worst) & " above tolerance" severity error;
      end if;
      report name & ": peak bin " & integer'image(peak_bin) & ", magnitude " & to_string(peak, "%.3f")
        & ", bin 0 " & to_string(bins(0).re) & ", error below 0.01: " & boolean'image(worst <= 0.01);
    end procedure;

    variable x : reals;
  begin
    for i in x'range loop
      x(i) := 0.75 * cos(MATH_2_PI * 3.0 * real(i) / real(N)) + 0.25 * sin(MATH_2_PI * 5.0 * real(i) / real(N));
    end loop;
    transform(x, "two tones");
    x := (0 => 1.0, others => 0.0);
    transform(x, "impulse");
    x := (others => 0.5);
    transform(x, "constant");
    for i in x'range loop
      x(i) := real(i mod 4) - 1.5;
    end loop;
    transform(x, "ramp of period 4");
    report "fft done, " & integer'image(failures) & " failures";
    running <= false;
    finish;
  end process;
end architecture;
