-- A transposed-form FIR low-pass filter on ieee.fixed_pkg numbers, its Hamming-windowed sinc
-- coefficients computed with math_real at elaboration, checked sample by sample against a real-number
-- model of the same filter. SAMPLES sets the length of the run.
library ieee;
use ieee.std_logic_1164.all;
use ieee.math_real.all;
use ieee.fixed_pkg.all;

package fir_pkg is
  subtype sample_t is sfixed(0 downto -15);
  subtype coeff_t is sfixed(0 downto -17);
  subtype acc_t is sfixed(3 downto -32);
  subtype out_t is sfixed(1 downto -15);
  type coeff_array is array (natural range <>) of coeff_t;
  type real_array is array (natural range <>) of real;

  function lowpass(taps : positive; cutoff : real) return real_array;
  function quantize(c : real_array) return coeff_array;
end package fir_pkg;

package body fir_pkg is
  function lowpass(taps : positive; cutoff : real) return real_array is
    variable h   : real_array(0 to taps - 1);
    variable m   : real := real(taps - 1) / 2.0;
    variable t   : real;
    variable sum : real := 0.0;
  begin
    for k in h'range loop
      t := real(k) - m;
      if t = 0.0 then
        h(k) := 2.0 * cutoff;
      else
        h(k) := sin(MATH_2_PI * cutoff * t) / (MATH_PI * t);
      end if;
      h(k) := h(k) * (0.54 - 0.46 * cos(MATH_2_PI * real(k) / real(taps - 1)));
      sum := sum + h(k);
    end loop;
    for k in h'range loop
      h(k) := h(k) / sum;
    end loop;
    return h;
  end function;

  function quantize(c : real_array) return coeff_array is
    variable q : coeff_array(c'range);
  begin
    for k in c'range loop
      q(k) := to_sfixed(c(k), coeff_t'high, coeff_t'low);
    end loop;
    return q;
  end function;
end package body fir_pkg;

library ieee;
use ieee.std_logic_1164.all;
use ieee.fixed_float_types.all;
use ieee.fixed_pkg.all;
use work.fir_pkg.all;

entity fir is
  generic (COEFFS : coeff_array);
  port (
    clk, rst  : in std_logic;
    valid_in  : in std_logic;
    x         : in sample_t;
    valid_out : out std_logic;
    y         : out out_t);
end entity fir;

architecture transposed of fir is
  type acc_array is array (COEFFS'range) of acc_t;
  signal z : acc_array := (others => (others => '0'));
begin
  process (clk) is
    variable sum : acc_t;
  begin
    if rising_edge(clk) then
      valid_out <= '0';
      if rst = '1' then
        z <= (others => (others => '0'));
        y <= (others => '0');
      elsif valid_in = '1' then
        for k in COEFFS'low to COEFFS'high - 1 loop
          z(k) <= resize(z(k + 1) + COEFFS(k + 1) * x, acc_t'high, acc_t'low, fixed_wrap, fixed_truncate);
        end loop;
        z(COEFFS'high) <= (others => '0');
        sum := resize(z(COEFFS'low) + COEFFS(COEFFS'low) * x, acc_t'high, acc_t'low, fixed_wrap, fixed_truncate);
        y <= resize(sum, out_t'high, out_t'low);
        valid_out <= '1';
      end if;
    end if;
  end process;
end architecture transposed;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;
use ieee.fixed_pkg.all;
use work.fir_pkg.all;

entity tb is
  generic (SAMPLES : positive := 150; TAPS : positive := 31);
end entity tb;

architecture sim of tb is
  constant IDEAL  : real_array := lowpass(TAPS, 0.1);
  constant COEFFS : coeff_array := quantize(IDEAL);

  signal clk       : std_logic := '0';
  signal rst       : std_logic := '1';
  signal valid_in  : std_logic := '0';
  signal x         : sample_t := (others => '0');
  signal valid_out : std_logic;
  signal y         : out_t;
  signal running   : boolean := true;
begin
  clk <= not clk after 5 ns when running;
  dut : entity work.fir generic map (COEFFS => COEFFS)
    port map (clk => clk, rst => rst, valid_in => valid_in, x => x, valid_out => valid_out, y => y);

  stimulus : process is
    variable history   : real_array(0 to TAPS - 1) := (others => 0.0);
    variable quantized : real_array(0 to TAPS - 1);
    variable lfsr      : std_logic_vector(15 downto 0) := x"ACE1";
    variable noise, v  : real;
    variable exact     : real;
    variable ideal_y   : real;
    variable err       : real;
    variable worst     : real := 0.0;
    variable worst_at  : natural := 0;
    variable misses    : natural := 0;
    variable checksum  : natural := 0;
    variable q         : sample_t;
  begin
    for k in quantized'range loop
      quantized(k) := to_real(COEFFS(k));
    end loop;
    wait until falling_edge(clk);
    rst <= '0';
    for n in 0 to SAMPLES - 1 loop
      lfsr := lfsr(14 downto 0) & (lfsr(15) xor lfsr(13) xor lfsr(12) xor lfsr(10));
      noise := (real(to_integer(signed(lfsr))) / 32768.0) * 0.1;
      v := 0.45 * sin(MATH_2_PI * 0.03 * real(n)) + 0.3 * sin(MATH_2_PI * 0.37 * real(n)) + noise;
      q := to_sfixed(v, sample_t'high, sample_t'low);
      x <= q;
      valid_in <= '1';
      history := to_real(q) & history(0 to TAPS - 2);
      exact := 0.0;
      ideal_y := 0.0;
      for k in history'range loop
        exact := exact + quantized(k) * history(k);
        ideal_y := ideal_y + IDEAL(k) * history(k);
      end loop;
      wait until falling_edge(clk);
      assert valid_out = '1' report "no output for sample " & integer'image(n) severity error;
      err := abs (to_real(y) - exact);
      if err > 2.0 ** (-16) + 1.0e-12 then
        misses := misses + 1;
        report "sample " & integer'image(n) & " off by " & integer'image(integer(err * 2.0 ** 15))
          & " LSB" severity error;
      end if;
      if abs (to_real(y) - ideal_y) > worst then
        worst := abs (to_real(y) - ideal_y);
        worst_at := n;
      end if;
      checksum := (checksum * 31 + to_integer(signed(to_slv(y)))) mod 1000003;
    end loop;
    valid_in <= '0';
    assert misses = 0 report integer'image(misses) & " samples off the model" severity error;
    report integer'image(SAMPLES) & " samples through " & integer'image(TAPS) & " taps: checksum "
      & integer'image(checksum) & ", worst error against unquantized coefficients "
      & integer'image(integer(worst * 2.0 ** 20)) & " / 2**20 at sample " & integer'image(worst_at);
    running <= false;
    wait;
  end process;
end architecture sim;
