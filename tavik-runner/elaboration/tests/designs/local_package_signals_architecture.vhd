-- Signals of a package declared in an architecture: each instance of the architecture has its own, also
-- when the entity instantiates itself before the processes that read them; a body's impure functions and
-- a protected type's shared variable of the package read and count them.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity stage is
  generic (depth : natural; seed : natural);
  port (clk : in std_logic; sum : out unsigned(7 downto 0));
end entity stage;

architecture rtl of stage is
  package state is
    type tally_t is protected
      procedure bump;
      impure function value return natural;
    end protected tally_t;
    signal acc : unsigned(7 downto 0) := to_unsigned(seed, 8);
    signal below : unsigned(7 downto 0) := (others => '0');
    shared variable edges : tally_t;
    impure function total return unsigned;
  end package state;

  package body state is
    type tally_t is protected body
      variable n : natural := 0;
      procedure bump is
      begin
        n := n + 1;
      end procedure;
      impure function value return natural is
      begin
        return n;
      end function;
    end protected body tally_t;

    impure function total return unsigned is
    begin
      return acc + below;
    end function;
  end package body state;

  use state.all;
begin
  deeper : if depth > 0 generate
    inner : entity work.stage
      generic map (depth => depth - 1, seed => seed + 1)
      port map (clk => clk, sum => below);
  end generate;

  count : process (clk) is
  begin
    if rising_edge(clk) then
      acc <= acc + 1;
      edges.bump;
    end if;
  end process;

  sum <= acc + below;

  check : process is
  begin
    wait for 32 ns + depth * 1 ns;
    report "depth " & integer'image(depth) & ": acc " & integer'image(to_integer(acc)) & ", total " &
           integer'image(to_integer(total)) & ", edges " & integer'image(edges.value);
    wait;
  end process;
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity tb;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal sum : unsigned(7 downto 0);
begin
  clk <= not clk after 5 ns when now < 40 ns;
  top : entity work.stage generic map (depth => 2, seed => 10) port map (clk => clk, sum => sum);

  process is
  begin
    wait for 50 ns;
    report "sum " & integer'image(to_integer(sum));
    assert sum = 10 + 11 + 12 + 3 * 4 report "wrong sum" severity failure;
    std.env.finish;
  end process;
end architecture sim;
