-- Components declared in a package and bound by a configuration: two
-- architectures of an adder (ripple and carry-lookahead), a wrapper whose
-- generate loop instantiates the component, and a configuration that picks
-- an architecture per generate index, configures the wrapper's inner
-- instances through a nested block configuration, and overrides a generic.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package adder_comps is
  component adder is
    generic (W : positive := 8; TAG : string := "default");
    port (a, b : in std_logic_vector(W - 1 downto 0); cin : in std_logic;
          s : out std_logic_vector(W - 1 downto 0); cout : out std_logic);
  end component;
  component adder_chain is
    generic (LANES : positive);
    port (a, b : in std_logic_vector(8 * LANES - 1 downto 0);
          s : out std_logic_vector(8 * LANES - 1 downto 0); cout : out std_logic);
  end component;
end package;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity adder is
  generic (W : positive := 8; TAG : string := "default");
  port (a, b : in std_logic_vector(W - 1 downto 0); cin : in std_logic;
        s : out std_logic_vector(W - 1 downto 0); cout : out std_logic);
end entity;

architecture ripple of adder is
  signal c : std_logic_vector(W downto 0);
begin
  c(0) <= cin;
  bits : for i in 0 to W - 1 generate
    s(i) <= a(i) xor b(i) xor c(i);
    c(i + 1) <= (a(i) and b(i)) or (c(i) and (a(i) xor b(i)));
  end generate;
  cout <= c(W);
  assert false report "ripple " & TAG severity note;
end architecture;

architecture lookahead of adder is
begin
  process (a, b, cin)
    variable g, p : std_logic_vector(W - 1 downto 0);
    variable c : std_logic_vector(W downto 0);
  begin
    g := a and b;
    p := a xor b;
    c(0) := cin;
    for i in 0 to W - 1 loop
      c(i + 1) := g(i) or (p(i) and c(i));
    end loop;
    s <= p xor c(W - 1 downto 0);
    cout <= c(W);
  end process;
  assert false report "lookahead " & TAG severity note;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use work.adder_comps.all;

entity adder_chain is
  generic (LANES : positive);
  port (a, b : in std_logic_vector(8 * LANES - 1 downto 0);
        s : out std_logic_vector(8 * LANES - 1 downto 0); cout : out std_logic);
end entity;

architecture chained of adder_chain is
  signal c : std_logic_vector(LANES downto 0);
begin
  c(0) <= '0';
  lanes_g : for i in 0 to LANES - 1 generate
    u : adder port map (a(8 * i + 7 downto 8 * i), b(8 * i + 7 downto 8 * i), c(i), s(8 * i + 7 downto 8 * i), c(i + 1));
  end generate;
  cout <= c(LANES);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.adder_comps.all;

entity adder_system is
end entity;

architecture bench of adder_system is
  signal a, b, s : std_logic_vector(23 downto 0);
  signal cout : std_logic;
  signal a4, b4, s4 : std_logic_vector(3 downto 0);
  signal c4 : std_logic;
begin
  chain : adder_chain generic map (LANES => 3) port map (a, b, s, cout);
  small : adder generic map (W => 4) port map (a4, b4, '1', s4, c4);

  process
    variable x, y : natural;
  begin
    for i in 0 to 9 loop
      x := (i * 1234567) mod 2 ** 24;
      y := (i * 7654321 + 99) mod 2 ** 24;
      a <= std_logic_vector(to_unsigned(x, 24));
      b <= std_logic_vector(to_unsigned(y, 24));
      a4 <= std_logic_vector(to_unsigned(i, 4));
      b4 <= std_logic_vector(to_unsigned(9, 4));
      wait for 1 ns;
      assert unsigned(cout & s) = to_unsigned(x + y, 25)
        report "chain " & integer'image(x) & " + " & integer'image(y) severity error;
      assert unsigned(c4 & s4) = to_unsigned(i + 10, 5) severity error;
    end loop;
    report "last sum " & to_hstring(s) & " carry " & std_logic'image(cout) & ", small " & to_hstring(s4);
    wait;
  end process;
end architecture;

configuration system_mixed of adder_system is
  for bench
    for chain : adder_chain
      use entity work.adder_chain(chained);
      for chained
        for lanes_g(0)
          for u : adder use entity work.adder(ripple) generic map (W => 8, TAG => "lane 0");
          end for;
        end for;
        for lanes_g(1 to 2)
          for u : adder use entity work.adder(lookahead) generic map (W => W, TAG => "upper lane");
          end for;
        end for;
      end for;
    end for;
    for small : adder
      use entity work.adder(lookahead);
    end for;
  end for;
end configuration;

entity tb is
end entity;

architecture top of tb is
begin
  sys : configuration work.system_mixed;
end architecture;
