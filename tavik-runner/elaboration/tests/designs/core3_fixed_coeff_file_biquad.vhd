-- A biquad section whose sfixed coefficients are read at elaboration from a
-- text file with fixed_pkg's read (binary with a point) and hread: the
-- bench's declarative part writes the file from real values first with
-- write and hwrite. The section runs direct form I with a wide accumulator,
-- rounding and saturation on the output.
library ieee;
use ieee.std_logic_1164.all;
use ieee.fixed_float_types.all;
use ieee.fixed_pkg.all;
use std.textio.all;

package coeff_pkg is
  subtype coeff_t is sfixed(1 downto -14);
  type coeff_array is array (0 to 4) of coeff_t;   -- b0 b1 b2 a1 a2
  impure function read_coeffs(name : string) return coeff_array;
end package;

package body coeff_pkg is
  impure function read_coeffs(name : string) return coeff_array is
    file f : text open read_mode is name;
    variable l : line;
    variable r : coeff_array;
    variable ok : boolean;
    variable tag : string(1 to 2);
  begin
    for i in r'range loop
      readline(f, l);
      read(l, tag);
      if tag(1) = 'b' then
        read(l, r(i), ok);      -- binary: "01.00000000000000"
      else
        hread(l, r(i), ok);     -- hex
      end if;
      assert ok report name & ": bad coefficient " & tag severity failure;
    end loop;
    return r;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.fixed_float_types.all;
use ieee.fixed_pkg.all;
use work.coeff_pkg.all;

entity biquad is
  generic (COEFF_FILE : string);
  port (
    clk, en : in std_logic;
    x : in sfixed(0 downto -11);
    y : out sfixed(0 downto -11));
end entity;

architecture df1 of biquad is
  constant C : coeff_array := read_coeffs(COEFF_FILE);
  subtype acc_t is sfixed(4 downto -25);
  signal x1, x2, y1, y2 : sfixed(0 downto -11) := (others => '0');
begin
  process (clk)
    variable acc : acc_t;
    variable yn : sfixed(0 downto -11);
  begin
    if rising_edge(clk) and en = '1' then
      acc := resize(C(0) * x + C(1) * x1 + C(2) * x2 - C(3) * y1 - C(4) * y2, acc'high, acc'low);
      yn := resize(acc, yn'high, yn'low, fixed_saturate, fixed_round);
      x2 <= x1;
      x1 <= x;
      y2 <= y1;
      y1 <= yn;
      y <= yn;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.fixed_float_types.all;
use ieee.fixed_pkg.all;
use std.textio.all;
use work.coeff_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  constant FILE_NAME : string := "core3_biquad.coef";
  type real_array is array (0 to 4) of real;
  -- a low-pass: b = 0.0675, 0.1349, 0.0675; a1 = -1.1430, a2 = 0.4128
  constant COEFFS : real_array := (0.0675, 0.1349, 0.0675, -1.1430, 0.4128);

  impure function write_coeffs return boolean is
    file f : text open write_mode is FILE_NAME;
    variable l : line;
    constant NAMES : string := "b0b1b2a1a2";
  begin
    for i in COEFFS'range loop
      write(l, NAMES(2 * i + 1 to 2 * i + 2));
      if i < 3 then
        write(l, to_sfixed(COEFFS(i), coeff_t'high, coeff_t'low));
      else
        hwrite(l, to_sfixed(COEFFS(i), coeff_t'high, coeff_t'low));
      end if;
      writeline(f, l);
    end loop;
    return true;
  end function;
  constant WRITTEN : boolean := write_coeffs;

  signal clk : std_logic := '0';
  signal en : std_logic := '0';
  signal x, y : sfixed(0 downto -11) := (others => '0');
  signal done : boolean := false;
begin
  clk <= not clk after 5 ns when not done;
  dut : entity work.biquad generic map (COEFF_FILE => FILE_NAME) port map (clk, en, x, y);

  process
    file f : text open read_mode is FILE_NAME;
    variable l : line;
    variable peak : real := 0.0;
  begin
    readline(f, l);
    report "first line: " & l.all;
    readline(f, l);
    readline(f, l);
    readline(f, l);
    report "fourth line: " & l.all;
    wait until falling_edge(clk);
    en <= '1';
    -- step response: settles to the DC gain, about 1.0 times the step
    x <= to_sfixed(0.5, x);
    for i in 1 to 40 loop
      wait until falling_edge(clk);
      if to_real(y) > peak then peak := to_real(y); end if;
      if i mod 10 = 0 then
        report "step " & integer'image(i) & ": y = " & to_string(y) & " (" & real'image(to_real(y)) & ")";
      end if;
    end loop;
    report "peak " & real'image(peak);
    -- a full-scale negative step saturates the input range
    x <= to_sfixed(-1.0, x);
    for i in 1 to 30 loop
      wait until falling_edge(clk);
    end loop;
    report "negative step: y = " & real'image(to_real(y));
    done <= true;
    wait;
  end process;
end architecture;
