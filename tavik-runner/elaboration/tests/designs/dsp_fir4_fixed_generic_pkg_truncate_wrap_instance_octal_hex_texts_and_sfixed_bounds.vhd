library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.fixed_float_types.all;

package my_fixed is new ieee.fixed_generic_pkg
  generic map (fixed_round_style => fixed_truncate,
               fixed_overflow_style => fixed_wrap,
               fixed_guard_bits => 0,
               no_warning => true);

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.my_fixed.all;

entity fir4 is
  generic (IW : integer := 2; FW : integer := 10);
  port (clk : in std_logic;
        rst : in std_logic;
        din : in sfixed(IW-1 downto -FW);
        dout : out sfixed(IW+1 downto -FW));
end entity;

architecture rtl of fir4 is
  type coef_t is array (0 to 3) of sfixed(1 downto -FW);
  constant C : coef_t := (to_sfixed(0.125, 1, -FW), to_sfixed(0.375, 1, -FW),
                          to_sfixed(0.375, 1, -FW), to_sfixed(-0.1, 1, -FW));
  type tap_t is array (0 to 3) of sfixed(IW-1 downto -FW);
  signal taps : tap_t := (others => (others => '0'));
begin
  process (clk)
    variable acc : sfixed(IW+1 downto -FW);
  begin
    if rising_edge(clk) then
      if rst = '1' then
        taps <= (others => (others => '0'));
        dout <= (others => '0');
      else
        taps <= din & taps(0 to 2);
        acc := (others => '0');
        for i in 0 to 3 loop
          acc := resize(acc + taps(i) * C(i), acc'high, acc'low);
        end loop;
        dout <= acc;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.my_fixed.all;
use ieee.fixed_float_types.all;
use std.textio.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal din : sfixed(1 downto -10) := (others => '0');
  signal dout : sfixed(3 downto -10);
  signal done : boolean := false;
begin
  clk <= not clk after 5 ns when not done;
  dut : entity work.fir4 generic map (IW => 2, FW => 10)
    port map (clk => clk, rst => rst, din => din, dout => dout);

  stim : process
    variable l : line;
    variable x : sfixed(1 downto -10);
    variable w : sfixed(1 downto -2);
  begin
    wait until rising_edge(clk);
    rst <= '0';
    for n in 0 to 11 loop
      if n mod 3 = 0 then
        x := to_sfixed(1.5, x);
      elsif n mod 3 = 1 then
        x := to_sfixed(-0.7, x);
      else
        x := to_sfixed(0.3333, x'high, x'low);
      end if;
      din <= x;
      wait until rising_edge(clk);
      write(l, string'("n=") & integer'image(n) & " x=" & to_string(x) & " y=" & to_string(dout)
            & " hex=" & to_hstring(dout) & " oct=" & to_ostring(dout) & " real=" & real'image(to_real(dout)));
      writeline(output, l);
    end loop;
    -- wrap and truncate in the default resize of this instance
    w := resize(to_sfixed(1.9, 3, -8), w'high, w'low);
    report "wrap 1.9 -> " & to_string(w) & " = " & real'image(to_real(w));
    w := resize(to_sfixed(-2.3, 3, -8), w);
    report "wrap -2.3 -> " & to_string(w) & " = " & real'image(to_real(w));
    w := resize(to_sfixed(2.3, 3, -8), 1, -2, fixed_saturate, fixed_round);
    report "sat 2.3 -> " & to_string(w);
    report "high/low of mul: " & integer'image(sfixed_high(1, -10, '*', 3, -2)) & " "
      & integer'image(sfixed_low(1, -10, '*', 3, -2));
    report "high/low of div: " & integer'image(sfixed_high(1, -10, '/', 3, -2)) & " "
      & integer'image(sfixed_low(1, -10, '/', 3, -2));
    report "slv: " & to_string(to_slv(dout)) & " back " & to_string(to_sfixed(to_slv(dout), 3, -10));
    assert to_real(abs(to_sfixed(-1.25, 2, -4))) = 1.25 report "abs failed" severity error;
    assert scalb(to_sfixed(1.5, 3, -4), 1) = to_sfixed(3.0, 4, -3) report "scalb failed" severity error;
    done <= true;
    std.env.stop;
    wait;
  end process;
end architecture;
