-- Second-order sigma-delta modulator on sfixed, a CIC decimator on signed, and a math_real check of the
-- recovered tone amplitude.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.fixed_float_types.all;
use ieee.fixed_pkg.all;
entity sdm2 is
  port (clk : in std_logic; x : in sfixed(0 downto -15); bit_o : out std_logic);
end entity;
architecture rtl of sdm2 is
begin
  process (clk) is
    variable i1, i2 : sfixed(4 downto -15) := (others => '0');
    variable fb : sfixed(1 downto 0);
  begin
    if rising_edge(clk) then
      if i2 < 0 then fb := to_sfixed(-1, fb); else fb := to_sfixed(1, fb); end if;
      i1 := resize(i1 + x - fb, i1, fixed_saturate, fixed_truncate);
      i2 := resize(i2 + i1 - fb, i2, fixed_saturate, fixed_truncate);
      if i2 < 0 then bit_o <= '0'; else bit_o <= '1'; end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity cic is
  generic (R : positive := 16; N : positive := 3; W : positive := 16);
  port (clk : in std_logic; din : in std_logic; dout : out signed(W - 1 downto 0); valid : out std_logic);
end entity;
architecture rtl of cic is
  type acc_array is array (1 to N) of signed(W - 1 downto 0);
begin
  process (clk) is
    variable integ, comb_d : acc_array := (others => (others => '0'));
    variable cnt : natural range 0 to R - 1 := 0;
    variable c : signed(W - 1 downto 0);
    variable t : signed(W - 1 downto 0);
  begin
    if rising_edge(clk) then
      valid <= '0';
      if din = '1' then t := to_signed(1, W); else t := to_signed(-1, W); end if;
      integ(1) := integ(1) + t;
      for k in 2 to N loop
        integ(k) := integ(k) + integ(k - 1);
      end loop;
      if cnt = R - 1 then
        cnt := 0;
        c := integ(N);
        for k in 1 to N loop
          t := c - comb_d(k);
          comb_d(k) := c;
          c := t;
        end loop;
        dout <= c;
        valid <= '1';
      else
        cnt := cnt + 1;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.fixed_float_types.all;
use ieee.fixed_pkg.all;
use ieee.math_real.all;
entity tb is end entity;
architecture bench of tb is
  constant R : positive := 16;
  constant N : positive := 3;
  signal clk : std_logic := '0';
  signal x : sfixed(0 downto -15) := (others => '0');
  signal bit_s, valid : std_logic;
  signal y : signed(15 downto 0);
  signal running : boolean := true;
  signal ones : natural := 0;
begin
  mod_i : entity work.sdm2 port map (clk, x, bit_s);
  cic_i : entity work.cic generic map (R => R, N => N, W => 16) port map (clk, bit_s, y, valid);
  clk <= not clk after 5 ns when running;
  stim : process
    variable ph : real := 0.0;
  begin
    for n in 0 to 2047 loop
      x <= to_sfixed(0.5 * sin(ph), x);
      ph := ph + MATH_2_PI / 512.0;
      wait until rising_edge(clk);
    end loop;
    running <= false;
    wait;
  end process;
  count : process (clk) is
  begin
    if rising_edge(clk) and bit_s = '1' then ones <= ones + 1; end if;
  end process;
  check : process
    constant GAIN : real := real(R) ** N;
    variable k : natural := 0;
    variable v, peak, trough, energy : real := 0.0;
  begin
    wait until rising_edge(clk) and valid = '1';
    k := k + 1;
    v := real(to_integer(y)) / GAIN;
    if k > 8 then
      peak := realmax(peak, v);
      trough := realmin(trough, v);
      energy := energy + v * v;
    end if;
    if k mod 16 = 0 then
      report "k=" & integer'image(k) & " y=" & integer'image(to_integer(y)) & " v=" & to_string(v, 4);
    end if;
    if k = 120 then
      report "peak " & to_string(peak, 4) & " trough " & to_string(trough, 4) & " rms " & to_string(sqrt(energy / 112.0), 4) & " ones " & integer'image(ones);
      assert abs(peak - 0.5) < 0.05 and abs(trough + 0.5) < 0.05 report "tone amplitude off" severity error;
      wait;
    end if;
  end process;
end architecture;
