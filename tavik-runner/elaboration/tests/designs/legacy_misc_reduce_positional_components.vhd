-- Parity and flag logic from std_logic_misc reductions, built from component
-- declarations instantiated with positional port maps, in the netlist style
-- of old vendor reference designs.
library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_misc.all;

entity flags8 is
  port (d : in std_logic_vector(7 downto 0);
        all_ones, any_one, parity, none : out std_logic);
end flags8;

architecture rtl of flags8 is
begin
  all_ones <= and_reduce(d);
  any_one <= or_reduce(d);
  parity <= xor_reduce(d);
  none <= nor_reduce(d);
end rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_misc.all;

entity pair_check is
  port (a, b : in std_logic_vector(7 downto 0);
        same_parity, both_zero, mixed : out std_logic);
end pair_check;

architecture struct of pair_check is
  component flags8
    port (d : in std_logic_vector(7 downto 0);
          all_ones, any_one, parity, none : out std_logic);
  end component;
  signal pa, pb, za, zb, oa, ob : std_logic;
  signal open_a, open_b : std_logic;
begin
  ua : flags8 port map (a, open_a, oa, pa, za);
  ub : flags8 port map (b, open_b, ob, pb, zb);
  same_parity <= xnor_reduce(pa & pb) after 1 ns;
  both_zero <= and_reduce(za & zb) after 1 ns;
  mixed <= nand_reduce(std_logic_vector'(oa, ob)) and or_reduce(oa & ob) after 1 ns;
end struct;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end tb;

architecture bench of tb is
  component pair_check
    port (a, b : in std_logic_vector(7 downto 0);
          same_parity, both_zero, mixed : out std_logic);
  end component;
  signal a, b : std_logic_vector(7 downto 0) := (others => '0');
  signal sp, bz, mx : std_logic;
  type pair is record
    a, b : natural;
  end record;
  type pairs is array (natural range <>) of pair;
  constant cases : pairs := ((0, 0), (1, 3), (255, 0), (7, 8), (128, 129), (0, 64));
begin
  u0 : pair_check port map (a, b, sp, bz, mx);

  process
  begin
    for i in cases'range loop
      a <= std_logic_vector(to_unsigned(cases(i).a, 8));
      b <= std_logic_vector(to_unsigned(cases(i).b, 8));
      wait for 2 ns;
      report integer'image(cases(i).a) & "," & integer'image(cases(i).b) & ": same parity "
        & std_logic'image(sp) & " both zero " & std_logic'image(bz) & " mixed " & std_logic'image(mx);
    end loop;
    a <= "0000X000";
    wait for 2 ns;
    report "with X: same parity " & std_logic'image(sp) & " both zero " & std_logic'image(bz);
    wait;
  end process;
end bench;
