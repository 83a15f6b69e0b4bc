-- FFT radix-2 butterfly over VHDL-2008 arrays of unconstrained sfixed and record element constraints
library ieee;
use ieee.std_logic_1164.all;
use ieee.fixed_pkg.all;
use ieee.fixed_float_types.all;
use ieee.math_real.all;

package bfly_pkg is
  type cpx is record
    re : sfixed;
    im : sfixed;
  end record;
  subtype cpx16 is cpx(re(3 downto -12), im(3 downto -12));
  type cpx_vec is array (natural range <>) of cpx;
  subtype cpx16_vec4 is cpx_vec(0 to 3)(re(3 downto -12), im(3 downto -12));
  type sf_vec is array (natural range <>) of sfixed;
  function cmul(a, b : cpx) return cpx;
  function cadd(a, b : cpx) return cpx;
  function csub(a, b : cpx) return cpx;
  function image(a : cpx) return string;
end package;

package body bfly_pkg is
  function cmul(a, b : cpx) return cpx is
    variable r : cpx(re(a.re'range), im(a.im'range));
  begin
    r.re := resize(a.re * b.re - a.im * b.im, r.re);
    r.im := resize(a.re * b.im + a.im * b.re, r.im);
    return r;
  end function;
  function cadd(a, b : cpx) return cpx is
    variable r : cpx(re(a.re'range), im(a.im'range));
  begin
    r.re := resize(a.re + b.re, r.re);
    r.im := resize(a.im + b.im, r.im);
    return r;
  end function;
  function csub(a, b : cpx) return cpx is
    variable r : cpx(re(a.re'range), im(a.im'range));
  begin
    r.re := resize(a.re - b.re, r.re);
    r.im := resize(a.im - b.im, r.im);
    return r;
  end function;
  function image(a : cpx) return string is
  begin
    return "(" & real'image(to_real(a.re)) & "," & real'image(to_real(a.im)) & ")";
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.fixed_pkg.all;
use work.bfly_pkg.all;

entity fft4 is
  port (clk : in std_logic;
        din : in cpx16_vec4;
        dout : out cpx16_vec4);
end entity;

architecture rtl of fft4 is
  signal stage1 : cpx16_vec4;
  constant MINUS_J : cpx16 := (re => to_sfixed(0.0, 3, -12), im => to_sfixed(-1.0, 3, -12));
begin
  process (clk)
  begin
    if rising_edge(clk) then
      stage1(0) <= cadd(din(0), din(2));
      stage1(1) <= csub(din(0), din(2));
      stage1(2) <= cadd(din(1), din(3));
      stage1(3) <= cmul(csub(din(1), din(3)), MINUS_J);
      dout(0) <= cadd(stage1(0), stage1(2));
      dout(2) <= csub(stage1(0), stage1(2));
      dout(1) <= cadd(stage1(1), stage1(3));
      dout(3) <= csub(stage1(1), stage1(3));
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.fixed_pkg.all;
use ieee.math_real.all;
use work.bfly_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal x, y : cpx16_vec4;
  signal gains : sf_vec(0 to 3)(1 downto -8);
  signal g_last : gains'element;
begin
  dut : entity work.fft4 port map (clk, x, y);
  process
    variable v : cpx16_vec4;
    variable e : y'element;
  begin
    for t in 0 to 2 loop
      for i in 0 to 3 loop
        v(i).re := to_sfixed(cos(MATH_2_PI * real(t * i) / 4.0), 3, -12);
        v(i).im := to_sfixed(real(i) * 0.25, v(i).im);
      end loop;
      x <= v;
      gains(t) <= to_sfixed(real(t) * 0.5 - 0.75, gains(t));
      for k in 1 to 3 loop
        clk <= '1'; wait for 5 ns; clk <= '0'; wait for 5 ns;
      end loop;
      for i in 0 to 3 loop
        e := y(i);
        report "t=" & integer'image(t) & " X(" & integer'image(i) & ") = " & image(e)
          & " bits " & to_string(e.re);
      end loop;
    end loop;
    g_last <= gains(2);
    wait for 1 ns;
    report "gains " & to_string(gains(0)) & " " & to_string(gains(1)) & " " & to_string(g_last)
      & " last_value " & to_string(gains(1)'last_value) & " range " & integer'image(g_last'left) & " to " & integer'image(g_last'right);
    report "elem " & integer'image(e.re'high) & " " & integer'image(e.im'low) & " " & integer'image(y'length);
    std.env.finish(3);
  end process;
end architecture;
