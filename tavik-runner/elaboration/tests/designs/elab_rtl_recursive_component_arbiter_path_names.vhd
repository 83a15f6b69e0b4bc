-- A recursive arbiter tree through a component of the same name as its entity, sized by a recursive
-- function; each leaf reports its level and its 'path_name.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package tree_pkg is
  function depth_of(n : positive) return natural;
  function leaves_left(n : positive) return positive;
end package;

package body tree_pkg is
  function depth_of(n : positive) return natural is
  begin
    if n = 1 then return 0; end if;
    return 1 + depth_of(n - n / 2);
  end function;
  function leaves_left(n : positive) return positive is
  begin
    return n / 2;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.tree_pkg.all;

entity arbiter_tree is
  generic (N : positive := 4; LEVEL : natural := 0);
  port (
    req : in std_logic_vector(N - 1 downto 0);
    grant_idx : out unsigned(depth_of(N) downto 0);
    any : out std_logic);
end entity;

architecture rec of arbiter_tree is
  component arbiter_tree is
    generic (N : positive; LEVEL : natural);
    port (req : in std_logic_vector(N - 1 downto 0);
          grant_idx : out unsigned(depth_of(N) downto 0);
          any : out std_logic);
  end component;
begin
  g_leaf : if N = 1 generate
    any <= req(0);
    grant_idx <= (others => '0');
    process begin
      report "leaf at level " & integer'image(LEVEL) & " " & g_leaf'path_name;
      wait;
    end process;
  end generate;
  g_node : if N > 1 generate
    constant NL : positive := leaves_left(N);
    constant NH : positive := N - NL;
    signal il : unsigned(depth_of(NL) downto 0);
    signal ih : unsigned(depth_of(NH) downto 0);
    signal al, ah : std_logic;
  begin
    lo : arbiter_tree generic map (N => NL, LEVEL => LEVEL + 1)
      port map (req => req(NL - 1 downto 0), grant_idx => il, any => al);
    hi : arbiter_tree generic map (NH, LEVEL + 1)
      port map (req(N - 1 downto NL), ih, ah);
    any <= al or ah;
    grant_idx <= resize(il, grant_idx'length) when al = '1'
                 else resize(ih, grant_idx'length) + NL when ah = '1'
                 else (others => '1');
  end generate;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.tree_pkg.all;

entity tb is end entity;

architecture sim of tb is
  constant N : positive := 5;
  signal req : std_logic_vector(N - 1 downto 0) := (others => '0');
  signal gi : unsigned(depth_of(N) downto 0);
  signal any : std_logic;
begin
  dut : entity work.arbiter_tree generic map (N => N) port map (req, gi, any);
  process
  begin
    wait for 1 ns;
    for v in 0 to 2 ** N - 1 loop
      req <= std_logic_vector(to_unsigned(v, N));
      wait for 1 ns;
      if v mod 3 = 0 then
        report to_string(req) & " -> " & integer'image(to_integer(gi)) & " any " & std_logic'image(any);
      end if;
    end loop;
    wait;
  end process;
end architecture;
