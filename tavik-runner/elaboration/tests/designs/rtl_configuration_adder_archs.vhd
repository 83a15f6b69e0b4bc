-- One adder entity with ripple-carry and behavioural architectures; a
-- component in the bench is bound to each through configuration
-- declarations (one with a block configuration for a generate), one by a
-- configuration specification and one by default binding.
library ieee;
use ieee.std_logic_1164.all;

entity full_adder is
  port (a, b, ci : in std_logic; s, co : out std_logic);
end entity;

architecture gates of full_adder is
begin
  s <= a xor b xor ci;
  co <= (a and b) or (ci and (a xor b));
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity adder is
  generic (W : positive := 8);
  port (a, b : in std_logic_vector(W - 1 downto 0); s : out std_logic_vector(W downto 0));
end entity;

architecture ripple of adder is
  component full_adder is
    port (a, b, ci : in std_logic; s, co : out std_logic);
  end component;
  signal c : std_logic_vector(W downto 0);
begin
  c(0) <= '0';
  bits : for i in 0 to W - 1 generate
    fa : full_adder port map (a(i), b(i), c(i), s(i), c(i + 1));
  end generate;
  s(W) <= c(W);
end architecture;

architecture behavioural of adder is
begin
  s <= std_logic_vector(resize(unsigned(a), W + 1) + resize(unsigned(b), W + 1));
end architecture;

architecture broken of adder is
begin
  s <= (others => 'X');
end architecture;

configuration adder_ripple_cfg of adder is
  for ripple
    for bits
      for fa : full_adder
        use entity work.full_adder(gates);
      end for;
    end for;
  end for;
end configuration;

configuration adder_behav_cfg of adder is
  for behavioural
  end for;
end configuration adder_behav_cfg;


library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture bench of tb is
  component adder is
    generic (W : positive := 8);
    port (a, b : in std_logic_vector(W - 1 downto 0); s : out std_logic_vector(W downto 0));
  end component;
  signal a, b : std_logic_vector(7 downto 0);
  signal s_ripple, s_behav, s_default : std_logic_vector(8 downto 0);
  for u_behav : adder use configuration work.adder_behav_cfg;
begin
  u_ripple : configuration work.adder_ripple_cfg port map (a, b, s_ripple);
  -- default binding takes the most recently analysed architecture
  u_default : adder port map (a, b, s_default);
  u_behav : adder port map (a, b, s_behav);

  process
    variable mismatches : natural := 0;
  begin
    for i in 0 to 15 loop
      a <= std_logic_vector(to_unsigned((i * 53) mod 256, 8));
      b <= std_logic_vector(to_unsigned((i * 91 + 7) mod 256, 8));
      wait for 1 ns;
      if s_ripple /= s_behav then
        mismatches := mismatches + 1;
      end if;
      if i mod 4 = 3 then
        report to_hstring(a) & " + " & to_hstring(b) & " = " & to_hstring(s_ripple) & " / " & to_hstring(s_behav)
          & " default " & to_string(s_default);
      end if;
    end loop;
    report "mismatches " & integer'image(mismatches);
    wait;
  end process;
end architecture;
