-- Newton-Raphson reciprocal in ufixed, compared against reciprocal() and "/"
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.fixed_pkg.all;
use ieee.fixed_float_types.all;

entity nr_recip is
  generic (ITER : natural := 3);
  port (clk   : in  std_logic;
        start : in  std_logic;
        d     : in  ufixed(0 downto -15);   -- 0.5 <= d < 1
        q     : out ufixed(1 downto -15);
        valid : out std_logic);
end entity;

architecture rtl of nr_recip is
  type state_t is (idle, run, fin);
  signal st : state_t := idle;
  signal x  : ufixed(1 downto -15);
  signal cnt : natural range 0 to ITER;
begin
  process (clk)
    variable t : ufixed(2 downto -15);
    variable e : sfixed(3 downto -15);
    variable xs : sfixed(2 downto -15);
  begin
    if rising_edge(clk) then
      valid <= '0';
      case st is
        when idle =>
          if start = '1' then
            -- 48/17 - 32/17 d
            x <= resize(to_ufixed(2.9142, 1, -15) - to_ufixed(2.0, 1, -15) * d, x'high, x'low);
            cnt <= 0;
            st <= run;
          end if;
        when run =>
          -- x := x * (2 - d x)
          t := resize(d * x, t'high, t'low);
          e := resize(to_sfixed(2.0, 3, -15) - to_sfixed(t), e'high, e'low);
          xs := resize(to_sfixed(x) * e, xs'high, xs'low, fixed_saturate, fixed_round);
          x <= to_ufixed(to_slv(xs(1 downto -15)), 1, -15);
          if cnt = ITER - 1 then
            st <= fin;
          else
            cnt <= cnt + 1;
          end if;
        when fin =>
          q <= x;
          valid <= '1';
          st <= idle;
      end case;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.fixed_pkg.all;
use ieee.fixed_float_types.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk, start, valid : std_logic := '0';
  signal d : ufixed(0 downto -15);
  signal q : ufixed(1 downto -15);
  type real_arr is array (natural range <>) of real;
  constant inputs : real_arr := (0.5, 0.6, 0.75, 0.8125, 0.9, 0.99997);
begin
  clk <= not clk after 5 ns;
  dut : entity work.nr_recip generic map (ITER => 3) port map (clk, start, d, q, valid);
  process
    variable r : ufixed(1 downto -15);
    variable dv : ufixed(16 downto -16);
    variable errs : natural := 0;
  begin
    for i in inputs'range loop
      d <= to_ufixed(inputs(i), d);
      start <= '1';
      wait until rising_edge(clk);
      start <= '0';
      wait until rising_edge(clk) and valid = '1';
      r := resize(reciprocal(d), r'high, r'low);
      dv := resize(to_ufixed(1.0, 0, 0) / d, dv'high, dv'low);
      report "d=" & to_string(d) & " nr=" & to_string(q) & " (" & real'image(to_real(q)) & ")"
        & " recip=" & to_string(r) & " div'high=" & integer'image(dv'high) & " div'low=" & integer'image(dv'low)
        & " div=" & real'image(to_real(dv));
      if abs(to_real(q) - 1.0 / to_real(d)) > 0.0005 then
        errs := errs + 1;
        report "too far off" severity error;
      end if;
    end loop;
    report "reciprocal bounds " & integer'image(ufixed_high(0, -15, '1', 0, 0)) & " " & integer'image(ufixed_low(0, -15, '1', 0, 0));
    report "divide by zero next" severity note;
    r := resize(reciprocal(to_ufixed(0.0, 0, -15)), r'high, r'low);
    report "recip of 0 = " & to_string(r);
    assert errs = 0 report integer'image(errs) & " errors" severity failure;
    std.env.stop(0);
  end process;
end architecture;
