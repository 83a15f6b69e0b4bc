-- NCO: phase accumulator, quarter-wave sine table in ufixed(-1 downto -15), cascaded biquads by generate
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.fixed_pkg.all;
use ieee.fixed_float_types.all;
use ieee.math_real.all;

entity nco is
  generic (PW : positive := 16; LW : positive := 6);
  port (clk : in std_logic;
        fcw : in unsigned(PW - 1 downto 0);
        sine : out sfixed(0 downto -15) := (others => '0'));
end entity;

architecture rtl of nco is
  type lut_t is array (0 to 2 ** LW - 1) of ufixed(-1 downto -15);
  function make_lut return lut_t is
    variable t : lut_t;
    variable v : real;
  begin
    for i in t'range loop
      v := sin(MATH_PI_OVER_2 * (real(i) + 0.5) / real(2 ** LW));
      t(i) := to_ufixed(v, -1, -15, fixed_saturate, fixed_round);
    end loop;
    return t;
  end function;
  constant LUT : lut_t := make_lut;
  signal phase : unsigned(PW - 1 downto 0) := (others => '0');
begin
  process (clk)
    variable quadrant : unsigned(1 downto 0);
    variable idx : unsigned(LW - 1 downto 0);
    variable mag : ufixed(-1 downto -15);
  begin
    if rising_edge(clk) then
      phase <= phase + fcw;
      quadrant := phase(PW - 1 downto PW - 2);
      idx := phase(PW - 3 downto PW - 2 - LW);
      if quadrant(0) = '1' then
        idx := not idx;
      end if;
      mag := LUT(to_integer(idx));
      if quadrant(1) = '0' then
        sine <= resize(to_sfixed(mag), sine);
      else
        sine <= resize(-to_sfixed(mag), sine);
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.fixed_pkg.all;
use ieee.fixed_float_types.all;

entity biquad_df1 is
  generic (B0, B1, B2, A1, A2 : real);
  port (clk : in std_logic; x : in sfixed(0 downto -15); y : out sfixed(0 downto -15) := (others => '0'));
end entity;

architecture rtl of biquad_df1 is
  constant CB0 : sfixed(2 downto -14) := to_sfixed(B0, 2, -14);
  constant CB1 : sfixed(2 downto -14) := to_sfixed(B1, 2, -14);
  constant CB2 : sfixed(2 downto -14) := to_sfixed(B2, 2, -14);
  constant CA1 : sfixed(2 downto -14) := to_sfixed(A1, 2, -14);
  constant CA2 : sfixed(2 downto -14) := to_sfixed(A2, 2, -14);
  signal x1, x2, y1, y2 : sfixed(0 downto -15) := (others => '0');
begin
  process (clk)
    variable acc : sfixed(6 downto -29);
    variable yn : sfixed(0 downto -15);
  begin
    if rising_edge(clk) then
      acc := resize(CB0 * x + CB1 * x1, acc);
      acc := resize(acc + CB2 * x2 - CA1 * y1, acc);
      acc := resize(acc - CA2 * y2, acc);
      yn := resize(acc, yn, fixed_saturate, fixed_round);
      x1 <= x; x2 <= x1; y1 <= yn; y2 <= y1;
      y <= yn;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.fixed_pkg.all;
use ieee.math_real.all;

entity tb is
  generic (SAMPLES : natural := 400);
end entity;

architecture sim of tb is
  type real_mat is array (natural range <>, natural range <>) of real;
  constant SOS : real_mat(0 to 1, 0 to 4) := ((0.0675, 0.1349, 0.0675, -1.1430, 0.4128),
                                              (1.0, 2.0, 1.0, -1.4013, 0.7030));
  type stage_arr is array (0 to 2) of sfixed(0 downto -15);
  signal clk : std_logic := '0';
  signal fcw : unsigned(15 downto 0) := to_unsigned(1311, 16);
  signal st : stage_arr;
  signal stop_it : boolean := false;
begin
  clk <= not clk after 5 ns when not stop_it;
  osc : entity work.nco generic map (PW => 16, LW => 6) port map (clk, fcw, st(0));
  g : for k in 0 to 1 generate
    sec : entity work.biquad_df1
      generic map (B0 => SOS(k, 0) * 0.25, B1 => SOS(k, 1) * 0.25, B2 => SOS(k, 2) * 0.25, A1 => SOS(k, 3), A2 => SOS(k, 4))
      port map (clk, st(k), st(k + 1));
  end generate;
  process
    variable peak_in, peak_out : real := 0.0;
    variable energy : real := 0.0;
  begin
    for n in 1 to SAMPLES loop
      wait until rising_edge(clk);
      if n > SAMPLES / 2 then
        peak_in := realmax(peak_in, abs(to_real(st(0))));
        peak_out := realmax(peak_out, abs(to_real(st(2))));
        energy := energy + to_real(st(2)) ** 2;
      end if;
      if n = SAMPLES / 2 then
        fcw <= to_unsigned(6000, 16);
      end if;
      if n mod 50 = 0 then
        report "n " & integer'image(n) & " sine " & to_string(st(0)) & " out " & real'image(to_real(st(2)));
      end if;
    end loop;
    report "peak in " & real'image(peak_in) & " peak out " & real'image(peak_out) & " energy " & real'image(energy);
    stop_it <= true;
    wait;
  end process;
end architecture;
