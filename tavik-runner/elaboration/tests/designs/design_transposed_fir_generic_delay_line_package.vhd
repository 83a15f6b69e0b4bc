library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;

package dsp_pkg is
  constant DW : positive := 12;
  constant CW : positive := 10;
  constant FRAC : natural := 8;
  subtype sample_t is signed(DW - 1 downto 0);
  subtype coef_t is signed(CW - 1 downto 0);
  type coef_array is array (natural range <>) of coef_t;
  type real_array is array (natural range <>) of real;
  function quantize(c : real_array) return coef_array;
  function saturate(x : signed; w : positive) return signed;
  function sine_sample(n : natural; period : positive; amp : real) return sample_t;
end package;

package body dsp_pkg is
  function quantize(c : real_array) return coef_array is
    variable r : coef_array(c'range);
  begin
    for i in c'range loop
      r(i) := to_signed(integer(round(c(i) * real(2 ** FRAC))), CW);
    end loop;
    return r;
  end function;

  function saturate(x : signed; w : positive) return signed is
    variable MAXV, MINV : signed(w - 1 downto 0);
  begin
    MAXV := (others => '1');
    MAXV(w - 1) := '0';
    MINV := not MAXV;
    if x > resize(MAXV, x'length) then
      return MAXV;
    elsif x < resize(MINV, x'length) then
      return MINV;
    end if;
    return resize(x, w);
  end function;

  function sine_sample(n : natural; period : positive; amp : real) return sample_t is
  begin
    return to_signed(integer(round(amp * sin(MATH_2_PI * real(n) / real(period)))), DW);
  end function;
end package body;
-- a generic delay line of any element type
package delay_line_pkg is
  generic (type elem_t; DEPTH : positive; ZERO : elem_t);
  type line_t is array (0 to DEPTH - 1) of elem_t;
  function shift_in(l : line_t; x : elem_t) return line_t;
  constant EMPTY : line_t := (others => ZERO);
end package;

package body delay_line_pkg is
  function shift_in(l : line_t; x : elem_t) return line_t is
    variable r : line_t;
  begin
    r(0) := x;
    r(1 to DEPTH - 1) := l(0 to DEPTH - 2);
    return r;
  end function;
end package body;
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.dsp_pkg.all;

entity fir is
  generic (COEFS : coef_array);
  port (
    clk, rst, in_valid : in std_logic;
    din : in sample_t;
    out_valid : out std_logic;
    dout : out sample_t
  );
end entity;

architecture transposed of fir is
  constant NT : positive := COEFS'length;
  constant AW : positive := DW + CW + 4;
  type acc_array is array (0 to NT - 1) of signed(AW - 1 downto 0);
  signal acc : acc_array := (others => (others => '0'));
  signal v : std_logic := '0';
begin
  taps : for i in 0 to NT - 1 generate
    constant C : coef_t := COEFS(COEFS'low + i);
  begin
    last : if i = NT - 1 generate
      process (clk)
      begin
        if rising_edge(clk) then
          if rst = '1' then
            acc(i) <= (others => '0');
          elsif in_valid = '1' then
            acc(i) <= resize(din * C, AW);
          end if;
        end if;
      end process;
    else generate
      process (clk)
      begin
        if rising_edge(clk) then
          if rst = '1' then
            acc(i) <= (others => '0');
          elsif in_valid = '1' then
            acc(i) <= acc(i + 1) + resize(din * C, AW);
          end if;
        end if;
      end process;
    end generate;
  end generate;

  process (clk)
  begin
    if rising_edge(clk) then
      v <= in_valid and not rst;
    end if;
  end process;
  out_valid <= v;
  dout <= saturate(shift_right(acc(0), FRAC), DW);
end architecture;
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;
use work.dsp_pkg.all;

entity tb is
end entity;

architecture test of tb is
  constant TAPS_R : real_array := (0.05, 0.12, 0.2, 0.26, 0.2, 0.12, 0.05);
  constant TAPS : coef_array := quantize(TAPS_R);
  package dl is new work.delay_line_pkg generic map (elem_t => integer, DEPTH => TAPS'length, ZERO => 0);
  use dl.all;
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal in_valid, out_valid : std_logic := '0';
  signal din, dout : sample_t := (others => '0');
  signal stop : boolean := false;
  signal expected_q : integer := 0;
begin
  clk <= not clk after 5 ns when not stop;
  dut : entity work.fir generic map (COEFS => TAPS) port map (clk, rst, in_valid, din, out_valid, dout);

  stim : process
  begin
    wait for 20 ns;
    wait until falling_edge(clk);
    rst <= '0';
    for n in 0 to 39 loop
      in_valid <= '1' when n mod 5 /= 4 else '0';
      if n < 20 then
        din <= sine_sample(n, 10, 1500.0);
      elsif n < 30 then
        din <= to_signed(2047, DW);    -- step to full scale
      else
        din <= to_signed(-2048, DW);
      end if;
      wait until falling_edge(clk);
    end loop;
    in_valid <= '0';
    wait for 30 ns;
    stop <= true;
    wait;
  end process;

  model : process
    variable hist : line_t := EMPTY;
    variable acc : integer;
    variable errors, outputs, maxerr : natural := 0;
    variable coef_text : string(1 to 64);
  begin
    for i in TAPS'range loop
      report "tap " & integer'image(i) & " = " & integer'image(to_integer(TAPS(i)))
        & " (" & real'image(TAPS_R(i)) & ")";
    end loop;
    loop
      wait until rising_edge(clk) or stop;
      exit when stop;
      if rst = '0' and in_valid = '1' then
        hist := shift_in(hist, to_integer(din));
        acc := 0;
        for k in 0 to TAPS'length - 1 loop
          acc := acc + hist(k) * to_integer(TAPS(k));
        end loop;
        if acc < 0 and acc mod 2 ** FRAC /= 0 then
          acc := acc / 2 ** FRAC - 1;  -- shift_right rounds toward minus infinity
        else
          acc := acc / 2 ** FRAC;
        end if;
        acc := maximum(-2048, minimum(2047, acc));
        expected_q <= acc;
        wait until falling_edge(clk);
        outputs := outputs + 1;
        if to_integer(dout) /= expected_q or out_valid /= '1' then
          errors := errors + 1;
          report "output " & integer'image(outputs) & " = " & integer'image(to_integer(dout))
            & " expected " & integer'image(expected_q) severity error;
        end if;
        if outputs mod 6 = 0 then
          report "y[" & integer'image(outputs) & "] = " & integer'image(to_integer(dout));
        end if;
      end if;
    end loop;
    report "outputs " & integer'image(outputs) & " errors " & integer'image(errors)
      & " end " & time'image(now);
    wait;
  end process;
end architecture;
