-- A DDS whose sine table a math_real function computes into a constant at elaboration.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;

package dds_pkg is
  constant LUT_BITS : natural := 8;
  constant AMP_BITS : natural := 12;
  type sine_lut_t is array (0 to 2**LUT_BITS - 1) of signed(AMP_BITS - 1 downto 0);
  function make_lut return sine_lut_t;
end package;

package body dds_pkg is
  function make_lut return sine_lut_t is
    variable lut : sine_lut_t;
    variable x : real;
  begin
    for i in lut'range loop
      x := sin(2.0 * MATH_PI * real(i) / real(lut'length));
      lut(i) := to_signed(integer(round(x * real(2**(AMP_BITS - 1) - 1))), AMP_BITS);
    end loop;
    return lut;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.dds_pkg.all;

entity dds is
  generic (ACC_W : positive := 24);
  port (
    clk  : in std_logic;
    rst  : in std_logic;
    ftw  : in unsigned(ACC_W - 1 downto 0);
    sine : out signed(AMP_BITS - 1 downto 0)
  );
end entity;

architecture rtl of dds is
  constant LUT : sine_lut_t := make_lut;
  signal phase : unsigned(ACC_W - 1 downto 0) := (others => '0');
begin
  process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        phase <= (others => '0');
        sine <= (others => '0');
      else
        phase <= phase + ftw;
        sine <= LUT(to_integer(phase(ACC_W - 1 downto ACC_W - LUT_BITS)));
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;
use work.dds_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal ftw : unsigned(23 downto 0) := to_unsigned(2**16 * 3, 24);
  signal sine : signed(AMP_BITS - 1 downto 0);
  signal done : boolean := false;
begin
  clk <= not clk after 5 ns when not done else '0';
  dut : entity work.dds port map (clk, rst, ftw, sine);

  process
    variable maxv, minv : integer := 0;
    variable sumsq : real := 0.0;
    variable crossings : natural := 0;
    variable prev : integer := 0;
    variable s : integer;
  begin
    wait for 22 ns;
    rst <= '0';
    wait until rising_edge(clk);
    wait until rising_edge(clk);
    for i in 1 to 1024 loop
      wait until rising_edge(clk);
      s := to_integer(sine);
      if s > maxv then maxv := s; end if;
      if s < minv then minv := s; end if;
      sumsq := sumsq + real(s) ** 2;
      if prev < 0 and s >= 0 then crossings := crossings + 1; end if;
      prev := s;
    end loop;
    report "max " & integer'image(maxv) & " min " & integer'image(minv);
    report "crossings " & integer'image(crossings);
    report "rms " & integer'image(integer(sqrt(sumsq / 1024.0)));
    assert maxv = 2047 and minv = -2047 report "amplitude wrong" severity error;
    assert crossings = 12 report "frequency wrong" severity error;
    assert abs (sqrt(sumsq / 1024.0) - 2047.0 / sqrt(2.0)) < 2.0 report "rms wrong" severity error;
    report "table(64) = " & integer'image(to_integer(make_lut(64))) & " real " & real'image(sin(MATH_PI / 2.0));
    done <= true;
    wait;
  end process;
end architecture;
