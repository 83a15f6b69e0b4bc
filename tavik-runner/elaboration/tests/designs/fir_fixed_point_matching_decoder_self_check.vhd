-- A 4-tap FIR filter in fixed point with a saturating accumulator, a decoder written with matching
-- selects, and a bench that checks it against a real-valued model.
library ieee;
use ieee.std_logic_1164.all, ieee.numeric_std.all, ieee.fixed_pkg.all, ieee.fixed_float_types.all;

package fir_pkg is
  subtype sample_t is sfixed(1 downto -6);
  subtype coef_t is sfixed(0 downto -7);
  subtype acc_t is sfixed(3 downto -13);
  type coefs_t is array (natural range <>) of coef_t;
  type samples_t is array (natural range <>) of sample_t;
  function to_coefs(r : real_vector) return coefs_t;
end package;
package body fir_pkg is
  function to_coefs(r : real_vector) return coefs_t is
    variable c : coefs_t(r'range);
  begin
    for i in r'range loop c(i) := to_sfixed(r(i), coef_t'high, coef_t'low); end loop;
    return c;
  end;
end package body;

library ieee;
use ieee.std_logic_1164.all, ieee.numeric_std.all, ieee.fixed_pkg.all, ieee.fixed_float_types.all;
use work.fir_pkg.all;
entity fir is
  generic (COEFS : coefs_t);
  port (clk, en : in std_ulogic; x : in sample_t; y : out sample_t; sat : out std_ulogic);
end;
architecture rtl of fir is
  signal taps : samples_t(COEFS'range) := (others => (others => '0'));
  signal acc : acc_t;
begin
  shift : process (clk) begin
    if rising_edge(clk) and en = '1' then
      taps <= x & taps(taps'low to taps'high - 1);
    end if;
  end process;
  mac : process (all)
    variable a : acc_t;
  begin
    a := (others => '0');
    for i in COEFS'range loop
      a := resize(a + taps(i) * COEFS(i), a'high, a'low);
    end loop;
    acc <= a;
  end process;
  out_stage : process (all)
    variable big : boolean;
  begin
    big := acc > to_sfixed(1.9, acc'high, acc'low) or acc < to_sfixed(-2.0, acc'high, acc'low);
    sat <= '1' when big else '0';
    y <= resize(acc, y'high, y'low, fixed_saturate, fixed_round);
  end process;
end;

library ieee;
use ieee.std_logic_1164.all;
entity decoder is
  port (op : in std_ulogic_vector(2 downto 0); en : out std_ulogic; name : out string(1 to 4));
end;
architecture rtl of decoder is
begin
  with op select? en <= '1' when "1--", '0' when others;
  process (all) begin
    with op select? name <= "run " when "1-1", "hold" when "1-0", "off " when others;
  end process;
end;

library ieee;
use ieee.std_logic_1164.all, ieee.numeric_std.all, ieee.fixed_pkg.all, ieee.math_real.all;
use work.fir_pkg.all;
use std.env.all;
entity tb is end;
architecture sim of tb is
  constant C : real_vector := (0.25, 0.5, 0.25, -0.125);
  signal clk : std_ulogic := '0';
  signal op : std_ulogic_vector(2 downto 0) := "000";
  signal en, sat : std_ulogic;
  signal name : string(1 to 4);
  signal x, y : sample_t := (others => '0');
  signal errors : natural := 0;
  signal running : boolean := true;
begin
  clk <= not clk after 5 ns when running;
  dut : entity work.fir generic map (COEFS => to_coefs(C)) port map (clk, en, x, y, sat);
  dec : entity work.decoder port map (op, en, name);

  stim : process
    variable hist : real_vector(0 to 3) := (others => 0.0);
    variable expected, got : real;
    constant inputs : real_vector := (1.0, 0.5, -0.75, 1.5, 1.5, 1.5, 1.5, -2.0, 0.0, 0.25);
  begin
    op <= "101";
    wait until falling_edge(clk);
    report "decoder " & name & " en=" & to_string(en);
    for i in inputs'range loop
      x <= to_sfixed(inputs(i), x'high, x'low);
      wait until rising_edge(clk);
      hist := inputs(i) & hist(0 to 2);
      wait until falling_edge(clk);
      expected := 0.0;
      for k in C'range loop expected := expected + C(k) * hist(k); end loop;
      expected := realmin(realmax(expected, -2.0), 2.0 - 2.0 ** (-6));
      got := to_real(y);
      if abs (got - expected) > 2.0 ** (-6) then
        report "sample " & integer'image(i) & " expected " & real'image(expected) & " got " & real'image(got)
          severity error;
        errors <= errors + 1;
      end if;
      report "y(" & integer'image(i) & ")=" & to_string(y) & " = " & real'image(got) & " sat=" & to_string(sat);
    end loop;
    op <= "100";
    x <= to_sfixed(1.0, x'high, x'low);
    wait until falling_edge(clk);
    report "decoder " & name & " en=" & to_string(en) & " y=" & real'image(to_real(y));
    op <= "0-1";
    wait until falling_edge(clk);
    report "decoder " & name & " en=" & to_string(en) & " taps(0)=" &
           to_string(<< signal dut.taps : samples_t(0 to 3) >>(0));
    running <= false;
    wait for 20 ns;
    report "errors " & integer'image(errors);
    finish(errors);
  end process;
end;
