-- Port associations through type conversions and conversion functions whose results fit their targets.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.fixed_pkg.all;

package conv_pkg is
  subtype uf4 is ufixed(1 downto -2);
  subtype word4 is unsigned(3 downto 0);
  function to_uf4(s : std_logic_vector) return uf4;
  function to_word(f : uf4) return std_logic_vector;
end package;

package body conv_pkg is
  function to_uf4(s : std_logic_vector) return uf4 is
  begin
    return to_ufixed(s, 1, -2);
  end function;

  function to_word(f : uf4) return std_logic_vector is
  begin
    return to_slv(f);
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.fixed_pkg.all;

-- Drives a fixed-point value of the given bounds.
entity fsrc is
  generic (hi : integer; lo : integer; v : real);
  port (f : out ufixed(hi downto lo));
end entity;

architecture a of fsrc is
begin
  f <= to_ufixed(v, hi, lo);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.fixed_pkg.all;
use work.conv_pkg.all;

-- Reads a fixed-point value and hands it back halved through an inout port.
entity fsnk is
  port (f : in uf4; g : inout ufixed(3 downto 0));
end entity;

architecture a of fsnk is
begin
  process (f)
  begin
    report "fsnk f = " & to_string(f);
  end process;
  g <= resize(f, g'high, g'low) when f(1) = '0' else (others => 'Z');
end architecture;

entity tb is
end entity;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.fixed_pkg.all;
use work.conv_pkg.all;

architecture sim of tb is
  signal u0 : unsigned(3 downto 0);
  signal u1 : unsigned(7 downto 0) := (others => '0');
  signal w : word4;
  signal s0 : std_logic_vector(3 downto 0);
  signal s1 : std_logic_vector(3 downto 0) := "0110";
  signal fs : ufixed(3 downto 0) := to_ufixed(9.0, 3, 0);
  signal io : unsigned(3 downto 0) := (others => 'Z');
begin
  -- The formal's bounds lie in natural: kept as they are.
  k0 : entity work.fsrc generic map (3, 0, 11.0) port map (unsigned(f) => u0);
  -- Bounds 7 downto 4 are kept and land on a slice of another range.
  k1 : entity work.fsrc generic map (7, 4, 160.0) port map (unsigned(f) => u1(3 downto 0));
  -- A constrained target subtype gives its own bounds to a negative-indexed formal.
  k2 : entity work.fsrc generic map (1, -2, 2.75) port map (word4(f) => w);
  -- Conversion functions on both sides.
  k3 : entity work.fsrc generic map (1, -2, 1.25) port map (to_word(f) => s0);
  k4 : entity work.fsnk port map (f => to_uf4(s1), unsigned(g) => ufixed(io));
  -- A type conversion of an in port's actual that fits.
  k5 : entity work.fsnk port map (f => to_uf4(std_logic_vector(fs)), g => open);

  process
  begin
    wait for 1 ns;
    report "u0 = " & to_string(u0);
    report "u1 = " & to_string(u1);
    report "w = " & to_string(w);
    report "s0 = " & to_string(s0);
    report "io = " & to_string(io);
    s1 <= "1001";
    wait for 1 ns;
    report "io = " & to_string(io);
    wait;
  end process;
end architecture;
