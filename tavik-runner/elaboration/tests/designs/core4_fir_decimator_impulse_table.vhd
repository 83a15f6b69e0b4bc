-- A symmetric FIR filter with decimation: coefficients as an integer_vector generic, a tapped delay line
-- of signed samples, pre-addition of symmetric taps, a multiply-accumulate over half the taps per
-- output, rounding and saturation to the output width, and an output strobe every DECIM inputs. The
-- bench checks the impulse response against the coefficients, the DC gain with a step, saturation
-- with a full-scale square wave, and prints a table of outputs to standard output.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity fir_decim is
  generic (COEFFS : integer_vector; DECIM : positive; IN_BITS, OUT_BITS, COEF_FRAC : positive);
  port (clk, rst : in std_logic; in_valid : in std_logic; x : in signed(IN_BITS - 1 downto 0);
        out_valid : out std_logic; y : out signed(OUT_BITS - 1 downto 0); saturated : out std_logic);
end entity;

architecture rtl of fir_decim is
  constant TAPS : positive := COEFFS'length;
  constant C : integer_vector(0 to TAPS - 1) := COEFFS;
  constant ACC_BITS : positive := IN_BITS + 1 + 18 + 5;
  type line_t is array (0 to TAPS - 1) of signed(IN_BITS - 1 downto 0);
  signal delay : line_t := (others => (others => '0'));
  signal phase : natural range 0 to DECIM - 1 := 0;

  function symmetric return boolean is
  begin
    for i in 0 to TAPS / 2 - 1 loop
      if C(i) /= C(TAPS - 1 - i) then
        return false;
      end if;
    end loop;
    return true;
  end function;
begin
  assert symmetric report "the coefficients must be symmetric" severity failure;

  process (clk)
    variable line_v : line_t;
    variable acc : signed(ACC_BITS - 1 downto 0);
    variable pre : signed(IN_BITS downto 0);
    variable rounded : signed(ACC_BITS - 1 downto 0);
    constant MAX_OUT : integer := 2 ** (OUT_BITS - 1) - 1;
    constant MIN_OUT : integer := -2 ** (OUT_BITS - 1);
  begin
    if rising_edge(clk) then
      out_valid <= '0';
      if rst = '1' then
        delay <= (others => (others => '0'));
        phase <= 0;
      elsif in_valid = '1' then
        line_v := x & delay(0 to TAPS - 2);
        delay <= line_v;
        if phase = DECIM - 1 then
          phase <= 0;
          acc := (others => '0');
          for i in 0 to TAPS / 2 - 1 loop
            pre := resize(line_v(i), IN_BITS + 1) + resize(line_v(TAPS - 1 - i), IN_BITS + 1);
            acc := acc + resize(pre * to_signed(C(i), 18), ACC_BITS);
          end loop;
          if TAPS mod 2 = 1 then
            acc := acc + resize(line_v(TAPS / 2) * to_signed(C(TAPS / 2), 18), ACC_BITS);
          end if;
          rounded := shift_right(acc + shift_left(to_signed(1, ACC_BITS), COEF_FRAC - 1), COEF_FRAC);
          saturated <= '0';
          if rounded > MAX_OUT then
            y <= to_signed(MAX_OUT, OUT_BITS);
            saturated <= '1';
          elsif rounded < MIN_OUT then
            y <= to_signed(MIN_OUT, OUT_BITS);
            saturated <= '1';
          else
            y <= resize(rounded, OUT_BITS);
          end if;
          out_valid <= '1';
        else
          phase <= phase + 1;
        end if;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

entity tb is
end entity;

architecture bench of tb is
  -- a 9-tap low-pass, coefficients in Q1.14 summing to 2**14
  constant H : integer_vector := (-200, 0, 1800, 4200, 4784, 4200, 1800, 0, -200);
  constant DECIM : positive := 1;
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal in_valid, out_valid, saturated : std_logic := '0';
  signal x : signed(11 downto 0) := (others => '0');
  signal y : signed(11 downto 0);
  signal stop : boolean := false;
  signal d_valid, d_sat : std_logic;
  signal d_y : signed(11 downto 0);
  signal inputs, decimated : natural := 0;
begin
  clk <= not clk after 5 ns when not stop else '0';
  dut : entity work.fir_decim generic map (H, DECIM, 12, 12, 14)
    port map (clk, rst, in_valid, x, out_valid, y, saturated);
  by_three : entity work.fir_decim generic map (H, 3, 12, 12, 14)
    port map (clk, rst, in_valid, x, d_valid, d_y, d_sat);

  count : process (clk)
  begin
    if rising_edge(clk) then
      if in_valid = '1' then inputs <= inputs + 1; end if;
      if d_valid = '1' then decimated <= decimated + 1; end if;
    end if;
  end process;

  process
    variable l : line;
    variable errors : natural := 0;
    variable expected : integer;
    variable sat_seen : boolean := false;

    -- division rounding toward minus infinity, as the arithmetic shift does
    function floor_div(a, b : integer) return integer is
    begin
      if a >= 0 then
        return a / b;
      end if;
      return -((-a + b - 1) / b);
    end function;

    procedure put_sample(value : integer; tag : string) is
    begin
      in_valid <= '1';
      x <= to_signed(value, 12);
      wait until rising_edge(clk);
      in_valid <= '0';
      wait until falling_edge(clk);
      write(l, tag, left, 8);
      write(l, value, right, 6);
      write(l, to_integer(y), right, 7);
      write(l, string'("  "));
      write(l, std_logic'image(saturated));
      writeline(output, l);
    end procedure;
  begin
    write(l, string'("input   x      y      sat"));
    writeline(output, l);
    wait until rising_edge(clk);
    rst <= '0';
    -- impulse of 1024: y(n) = h(n) * 1024 / 2**14 = h(n) / 16, rounded
    for n in 0 to H'length + 1 loop
      if n = 0 then put_sample(1024, "impulse"); else put_sample(0, "impulse"); end if;
      if n < H'length then
        expected := floor_div(H(n) * 1024 + 2 ** 13, 2 ** 14);
        if to_integer(y) /= expected then
          errors := errors + 1;
          report "impulse tap " & integer'image(n) & ": " & integer'image(to_integer(y)) & ", expected "
                 & integer'image(expected) severity error;
        end if;
      end if;
    end loop;
    -- step: the DC gain is one
    for n in 0 to H'length + 1 loop
      put_sample(500, "step");
    end loop;
    assert to_integer(y) = 500 report "DC gain: " & integer'image(to_integer(y)) severity error;
    -- a full-scale pulse between two negative full-scale samples lines up with the negative taps and overshoots
    for n in 0 to H'length + 1 loop
      if n = 0 or n = H'length - 1 then
        put_sample(-2048, "pulse");
      elsif n < H'length - 1 then
        put_sample(2047, "pulse");
      else
        put_sample(0, "pulse");
      end if;
      if saturated = '1' then sat_seen := true; end if;
    end loop;
    assert sat_seen report "no saturation on a full-scale pulse" severity error;
    wait until rising_edge(clk);
    wait until falling_edge(clk);
    assert decimated = inputs / 3 report "decimation by three: " & integer'image(decimated) & " outputs for "
                                         & integer'image(inputs) & " inputs" severity error;
    report "fir: " & integer'image(errors) & " impulse errors, saturation seen " & boolean'image(sat_seen);
    stop <= true;
    wait;
  end process;
end architecture;
