-- A direct digital synthesiser: a 32-bit phase accumulator addressing a quarter-wave sine ROM of
-- 4096 entries that a function fills with math_real at elaboration, mirrored into a full wave, with a
-- test bench that counts zero crossings to measure the output frequency and checks the amplitude.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;

package dds_pkg is
  constant ROM_BITS : positive := 12;
  constant AMP_BITS : positive := 14;
  type rom_t is array (0 to 2 ** ROM_BITS - 1) of unsigned(AMP_BITS - 2 downto 0);
  function quarter_sine return rom_t;
  constant QUARTER : rom_t := quarter_sine;
  function tuning_word(f_out, f_clk : real) return unsigned;
end package;

package body dds_pkg is
  function quarter_sine return rom_t is
    variable r : rom_t;
    variable x : real;
  begin
    for i in r'range loop
      x := sin(MATH_PI_OVER_2 * (real(i) + 0.5) / real(r'length));
      r(i) := to_unsigned(integer(round(x * real(2 ** (AMP_BITS - 1) - 1))), AMP_BITS - 1);
    end loop;
    return r;
  end function;

  function tuning_word(f_out, f_clk : real) return unsigned is
  begin
    return to_unsigned(integer(round(f_out / f_clk * 2.0 ** 31)) * 2, 32);
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.dds_pkg.all;

entity dds is
  port (
    clk, rst : in std_logic;
    tuning : in unsigned(31 downto 0);
    wave : out signed(AMP_BITS - 1 downto 0));
end entity;

architecture rtl of dds is
  signal phase : unsigned(31 downto 0) := (others => '0');
begin
  process (clk)
    variable quadrant : unsigned(1 downto 0);
    variable index : unsigned(ROM_BITS - 1 downto 0);
    variable magnitude : unsigned(AMP_BITS - 2 downto 0);
  begin
    if rising_edge(clk) then
      if rst = '1' then
        phase <= (others => '0');
        wave <= (others => '0');
      else
        phase <= phase + tuning;
        quadrant := phase(31 downto 30);
        index := phase(29 downto 30 - ROM_BITS);
        if quadrant(0) = '1' then
          index := not index;
        end if;
        magnitude := QUARTER(to_integer(index));
        if quadrant(1) = '0' then
          wave <= signed('0' & magnitude);
        else
          wave <= -signed('0' & magnitude);
        end if;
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
  constant F_CLK : real := 100.0e6;
  constant PERIOD : time := 10 ns;
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal tuning : unsigned(31 downto 0) := (others => '0');
  signal wave : signed(AMP_BITS - 1 downto 0);
  signal done : boolean := false;
begin
  clk <= not clk after PERIOD / 2 when not done;

  dut : entity work.dds port map (clk, rst, tuning, wave);

  process
    variable crossings : natural;
    variable prev : integer;
    variable peak, trough : integer;
    variable first_cross, last_cross : time;
    variable f_measured : real;
    type freq_list is array (natural range <>) of real;
    constant FREQS : freq_list := (1.0e6, 2.5e6, 7.77e6);
  begin
    report "rom: first " & integer'image(to_integer(QUARTER(0))) & " last " & integer'image(to_integer(QUARTER(QUARTER'high)))
      & " middle " & to_hstring(QUARTER(2048));
    for f in FREQS'range loop
      rst <= '1';
      tuning <= tuning_word(FREQS(f), F_CLK);
      wait until rising_edge(clk);
      wait until rising_edge(clk);
      rst <= '0';
      crossings := 0;
      prev := 0;
      peak := integer'low;
      trough := integer'high;
      for n in 1 to 4000 loop
        wait until rising_edge(clk);
        if n > 2 then
          if prev < 0 and to_integer(wave) >= 0 then
            if crossings = 0 then
              first_cross := now;
            end if;
            last_cross := now;
            crossings := crossings + 1;
          end if;
          peak := maximum(peak, to_integer(wave));
          trough := minimum(trough, to_integer(wave));
        end if;
        prev := to_integer(wave);
      end loop;
      f_measured := real(crossings - 1) / (real((last_cross - first_cross) / 1 ps) * 1.0e-12);
      report "f " & to_string(FREQS(f) / 1.0e6, "%.2f") & " MHz: tuning 0x" & to_hstring(tuning) & ", "
        & integer'image(crossings) & " rising crossings, measured " & to_string(f_measured / 1.0e6, "%.3f")
        & " MHz, peak " & integer'image(peak) & " trough " & integer'image(trough);
      assert abs (f_measured - FREQS(f)) / FREQS(f) < 0.01 report "frequency off" severity error;
    end loop;
    done <= true;
    wait;
  end process;
end architecture;
