-- complex multiplier with sfixed ports of generic widths, conversions in port maps
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.fixed_pkg.all;
use ieee.fixed_float_types.all;

entity cmul is
  generic (IH : integer := 1; IL : integer := -10);
  port (clk : in std_logic;
        ar, ai, br, bi : in sfixed(IH downto IL);
        pr, pi : out sfixed(2 * IH + 2 downto 2 * IL));
end entity;

architecture rtl of cmul is
  signal r1, r2, r3, r4 : sfixed(2 * IH + 1 downto 2 * IL);
begin
  process (clk)
  begin
    if rising_edge(clk) then
      r1 <= ar * br;
      r2 <= ai * bi;
      r3 <= ar * bi;
      r4 <= ai * br;
      pr <= r1 - r2;
      pi <= r3 + r4;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.fixed_pkg.all;
use ieee.math_real.all;
use ieee.math_complex.all;

entity tb is
end entity;

architecture sim of tb is
  constant H : integer := 1;
  constant L : integer := -12;
  signal clk : std_logic := '0';
  signal ar_slv, ai_slv, br_slv, bi_slv : std_logic_vector(H - L downto 0);
  signal pr, pi : sfixed(2 * H + 2 downto 2 * L);
  signal pr_view : sfixed(pr'range);
  signal running : boolean := true;
  type cplx_arr is array (natural range <>) of complex;
  constant A : cplx_arr := ((0.5, 0.25), (-0.75, 0.125), (1.0, -1.0), (0.999, 0.001), (-1.5, -1.25));
  constant B : cplx_arr := ((0.5, -0.5), (0.3, 0.6), (-1.0, -1.0), (0.001, 0.999), (1.25, -1.75));
begin
  clk <= not clk after 4 ns when running;
  dut : entity work.cmul
    generic map (IH => H, IL => L)
    port map (clk => clk,
              ar => to_sfixed(ar_slv, H, L), ai => to_sfixed(ai_slv, H, L),
              br => sfixed(br_slv), bi => to_sfixed(bi_slv, H, L),
              pr => pr, pi => pi);
  pr_view <= pr when pr(pr'high) = '0' else -pr(pr'high - 1 downto pr'low);

  process
    variable expect : complex;
    variable got : complex;
    variable errs : natural := 0;
  begin
    for i in A'range loop
      ar_slv <= to_slv(to_sfixed(A(i).re, H, L));
      ai_slv <= to_slv(to_sfixed(A(i).im, H, L));
      br_slv <= to_slv(to_sfixed(B(i).re, H, L));
      bi_slv <= to_slv(to_sfixed(B(i).im, H, L));
      wait until rising_edge(clk);
      wait until rising_edge(clk);
      wait until falling_edge(clk);
      expect := A(i) * B(i);
      got := cmplx(to_real(pr), to_real(pi));
      report "p" & integer'image(i) & " = " & to_string(pr) & " , " & to_string(pi)
        & " |p| = " & real'image(round(abs(got) * 1000.0) / 1000.0) & " view " & to_string(pr_view);
      if abs(got - expect) > 0.002 then
        errs := errs + 1;
        report "mismatch at " & integer'image(i) & ": " & real'image(expect.re) & " " & real'image(expect.im) severity error;
      end if;
    end loop;
    running <= false;
    assert errs = 0 report "errors: " & integer'image(errs) severity failure;
    wait;
  end process;
end architecture;
