library ieee;
use ieee.std_logic_1164.all;
use ieee.fixed_pkg.all;
use ieee.fixed_float_types.all;
entity cmult is
  generic (ih : integer := 1; il : integer := -14; ch : integer := 1; cl : integer := -10);
  port (clk : in std_logic;
        ar, ai : in sfixed(ih downto il);
        br, bi : in sfixed(ch downto cl);
        pr, pi : out sfixed(sfixed_high(ih, il, '*', ch, cl) + 1 downto sfixed_low(ih, il, '*', ch, cl)));
end entity;
architecture rtl of cmult is
  signal r1, r2, i1, i2 : sfixed(sfixed_high(ih, il, '*', ch, cl) downto sfixed_low(ih, il, '*', ch, cl));
begin
  process (clk)
  begin
    if rising_edge(clk) then
      r1 <= ar * br;
      r2 <= ai * bi;
      i1 <= ar * bi;
      i2 <= ai * br;
      pr <= r1 - r2;
      pi <= i1 + i2;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.fixed_pkg.all;
use ieee.math_real.all;
use ieee.math_complex.all;
entity tb is end entity;
architecture sim of tb is
  constant ih : integer := 2;
  constant il : integer := -13;
  signal clk : std_logic := '0';
  signal ar, ai : sfixed(ih downto il) := (others => '0');
  signal br, bi : sfixed(1 downto -10) := (others => '0');
  signal pr, pi : sfixed(sfixed_high(ih, il, '*', 1, -10) + 1 downto sfixed_low(ih, il, '*', 1, -10));
  signal n : natural := 0;
begin
  clk <= not clk after 5 ns when n < 11;
  dut : entity work.cmult generic map (ih => ih, il => il)
    port map (clk, ar, ai, br, bi, pr, pi);
  process (clk)
    variable z, w : complex;
    type cq is array (0 to 2) of complex;
    variable expect : cq := (others => (0.0, 0.0));
  begin
    if falling_edge(clk) then
      z := polar_to_complex((mag => 1.5 + 0.1 * real(n), arg => 0.4 * real(n) - 1.0));
      w := complex'(cos(0.7 * real(n)), -sin(0.7 * real(n)));
      ar <= to_sfixed(z.re, ih, il);
      ai <= to_sfixed(z.im, ih, il);
      br <= to_sfixed(w.re, 1, -10);
      bi <= to_sfixed(w.im, 1, -10);
      if n >= 2 then
        report "n=" & integer'image(n) & " p=(" & to_string(to_real(pr), "%.4f") & ", " &
               to_string(to_real(pi), "%.4f") & ") expect (" & to_string(expect(1).re, "%.4f") & ", " &
               to_string(expect(1).im, "%.4f") & ") " & integer'image(pr'left) & " " & integer'image(pr'right);
      end if;
      expect := z * w & expect(0 to 1);
      n <= n + 1;
    end if;
  end process;
end architecture;
