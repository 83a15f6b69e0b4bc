-- LFSRs whose width, taps and seed come from generics of unconstrained types, banked by a generate over an
-- array of seeds.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package lfsr_pkg is
  type slv_array is array (natural range <>) of std_logic_vector;
  function log2ceil(n : natural) return natural;
end package;

package body lfsr_pkg is
  function log2ceil(n : natural) return natural is
    variable r : natural := 0;
  begin
    while 2 ** r < n loop
      r := r + 1;
    end loop;
    return r;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.lfsr_pkg.all;

-- An LFSR whose width, taps and seed all come from its generics of unconstrained types.
entity lfsr is
  generic (
    SEED : std_logic_vector;
    TAPS : std_logic_vector(SEED'range));
  port (
    clk : in std_logic;
    q   : out std_logic_vector(SEED'range));
end entity;

architecture rtl of lfsr is
  -- A literal seed is ascending from 0; the register runs downto whatever the seed's range.
  signal r : std_logic_vector(SEED'length - 1 downto 0) := SEED;
begin
  process (clk)
    variable fb : std_logic;
  begin
    if rising_edge(clk) then
      fb := xor (r and std_logic_vector'(TAPS));
      r <= r(r'high - 1 downto r'low) & fb;
    end if;
  end process;
  q <= r;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.lfsr_pkg.all;

-- A bank of LFSRs, one per seed of its generic.
entity lfsr_bank is
  generic (SEEDS : slv_array; TAPS : std_logic_vector);
  port (
    clk : in std_logic;
    q   : out slv_array(SEEDS'range)(TAPS'range));
end entity;

architecture rtl of lfsr_bank is
  constant SEL_BITS : natural := log2ceil(SEEDS'length);
begin
  g : for i in SEEDS'range generate
    u : entity work.lfsr generic map (SEED => SEEDS(i), TAPS => TAPS) port map (clk => clk, q => q(i));
  end generate;
  assert false report "bank of " & integer'image(SEEDS'length) & " sel bits " & integer'image(SEL_BITS)
    severity note;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.lfsr_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal q8 : std_logic_vector(7 downto 0);
  signal bank : slv_array(1 to 3)(4 downto 0);
begin
  l8 : entity work.lfsr generic map (SEED => x"01", TAPS => "10111000") port map (clk => clk, q => q8);
  b : entity work.lfsr_bank
    generic map (SEEDS => ("00001", "10101", "11111"), TAPS => "10100")
    port map (clk => clk, q => bank);

  process
  begin
    for i in 1 to 6 loop
      clk <= '1';
      wait for 1 ns;
      clk <= '0';
      wait for 1 ns;
      report "q8=" & to_hstring(q8) & " bank=" & to_string(bank(1)) & " " & to_string(bank(2)) & " " &
        to_string(bank(3));
    end loop;
    wait;
  end process;
end architecture;
