-- math_real at elaboration: a package of constants computed with math_real, a sine table and a gamma
-- table built by functions into ROM constants of signed and unsigned words, sizes from log2, a real
-- generic set by the run, and a process that reads the tables back through an address counter.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;
package tables is
  constant entries : positive := 16;
  constant width : positive := 10;
  constant addr_bits : natural := natural(ceil(log2(real(entries))));
  type sine_rom is array (0 to entries - 1) of signed(width - 1 downto 0);
  type gamma_rom is array (0 to entries - 1) of unsigned(7 downto 0);
  function make_sine return sine_rom;
  function make_gamma(g : real) return gamma_rom;
  constant sine : sine_rom;
end package;
package body tables is
  function make_sine return sine_rom is
    variable rom : sine_rom;
    constant peak : real := real(2 ** (width - 1) - 1);
  begin
    for i in rom'range loop
      rom(i) := to_signed(integer(round(peak * sin(math_2_pi * real(i) / real(entries)))), width);
    end loop;
    return rom;
  end function;
  function make_gamma(g : real) return gamma_rom is
    variable rom : gamma_rom;
  begin
    for i in rom'range loop
      rom(i) := to_unsigned(natural(floor(255.0 * (real(i) / real(entries - 1)) ** g + 0.5)), 8);
    end loop;
    return rom;
  end function;
  constant sine : sine_rom := make_sine;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;
use work.tables.all;
entity tb is
  generic (gamma : real := 2.2);
end entity;
architecture a of tb is
  constant curve : gamma_rom := make_gamma(gamma);
  signal clk : std_logic := '0';
  signal addr : unsigned(addr_bits - 1 downto 0) := (others => '0');
  signal sample : signed(width - 1 downto 0) := (others => '0');
  signal level : unsigned(7 downto 0) := (others => '0');
  signal running : boolean := true;
begin
  clk <= not clk after 5 ns when running;
  process (clk)
  begin
    if rising_edge(clk) then
      addr <= addr + 1;
      sample <= sine(to_integer(addr));
      level <= curve(to_integer(addr));
    end if;
  end process;

  process
    variable total : integer := 0;
    variable peak : integer := 0;
  begin
    report "bits " & integer'image(addr_bits) & " " & integer'image(sine'length) & " "
      & integer'image(to_integer(sine(4))) & " " & integer'image(to_integer(sine(12)));
    for i in 1 to entries loop
      wait until rising_edge(clk);
      wait for 1 ns;
      total := total + to_integer(sample);
      peak := maximum(peak, abs to_integer(sample));
      report "rom " & to_hstring(std_logic_vector(addr)) & " " & integer'image(to_integer(sample)) & " "
        & integer'image(to_integer(level));
    end loop;
    report "sum " & integer'image(total) & " peak " & integer'image(peak);
    running <= false;
    wait;
  end process;
end architecture;
