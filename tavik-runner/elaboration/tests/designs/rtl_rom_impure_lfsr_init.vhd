-- Test-pattern ROM whose contents come from an impure function stepping
-- an LFSR kept in a package shared variable (protected), plus a second
-- ROM filled by a pure function from a seed generic; a registered read
-- port streams both and the bench folds a signature.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package lfsr_pkg is
  type lfsr_state is protected
    procedure seed (s : unsigned(15 downto 0));
    impure function next_word return unsigned;
  end protected;
  shared variable generator : lfsr_state;
  type rom_t is array (natural range <>) of unsigned(15 downto 0);
  impure function draw_rom (n : positive; s : natural) return rom_t;
  function ramp_rom (n : positive; step : natural) return rom_t;
end package;

package body lfsr_pkg is
  type lfsr_state is protected body
    variable r : unsigned(15 downto 0) := x"ACE1";
    procedure seed (s : unsigned(15 downto 0)) is
    begin
      r := s;
    end procedure;
    impure function next_word return unsigned is
      variable fb : std_logic;
    begin
      for i in 1 to 16 loop
        fb := r(0) xor r(2) xor r(3) xor r(5);
        r := fb & r(15 downto 1);
      end loop;
      return r;
    end function;
  end protected body;

  impure function draw_rom (n : positive; s : natural) return rom_t is
    variable rom : rom_t(0 to n - 1);
  begin
    generator.seed(to_unsigned(s, 16));
    for i in rom'range loop
      rom(i) := generator.next_word;
    end loop;
    return rom;
  end function;

  function ramp_rom (n : positive; step : natural) return rom_t is
    variable rom : rom_t(0 to n - 1);
  begin
    for i in rom'range loop
      rom(i) := to_unsigned((i * step) mod 65536, 16);
    end loop;
    return rom;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.lfsr_pkg.all;

entity pattern_rom is
  generic (SEED : natural; DEPTH : positive);
  port (clk : in std_logic; addr : in natural range 0 to DEPTH - 1; q_rand, q_ramp : out unsigned(15 downto 0));
end entity;

architecture rtl of pattern_rom is
  constant RAND : rom_t(0 to DEPTH - 1) := draw_rom(DEPTH, SEED);
  constant RAMP : rom_t(0 to DEPTH - 1) := ramp_rom(DEPTH, SEED);
begin
  process (clk)
  begin
    if rising_edge(clk) then
      q_rand <= RAND(addr);
      q_ramp <= RAMP(addr);
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture bench of tb is
  signal clk : std_logic := '0';
  signal addr : natural range 0 to 15 := 0;
  signal r1, m1, r2, m2 : unsigned(15 downto 0);
  signal running : boolean := true;
begin
  clk <= not clk after 5 ns when running;
  rom1 : entity work.pattern_rom generic map (SEED => 1234, DEPTH => 16) port map (clk, addr, r1, m1);
  rom2 : entity work.pattern_rom generic map (SEED => 1234, DEPTH => 16) port map (clk, addr, r2, m2);

  process
    variable sig : unsigned(15 downto 0) := (others => '0');
  begin
    for i in 0 to 15 loop
      addr <= i;
      wait until rising_edge(clk);
      wait for 1 ns;
      assert r1 = r2 report "same seed gave different contents at " & integer'image(i) severity error;
      sig := rotate_left(sig, 3) xor r1 xor m1;
      if i < 3 then
        report "word " & integer'image(i) & " rand " & to_hstring(r1) & " ramp " & to_hstring(m1);
      end if;
    end loop;
    report "signature " & to_hstring(sig);
    running <= false;
    wait;
  end process;
end architecture;
