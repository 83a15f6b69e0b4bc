-- Configurations that pick architectures per generate index: a ripple of
-- filter stages whose first stage is a pass-through, a component
-- configuration that nests a configuration, "for others" and "for all",
-- positional generic maps and an entity with a default architecture chosen
-- by the last one analysed.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity stage is
  generic (GAIN : integer := 1; OFFSET : integer := 0);
  port (clk : in std_logic; d : in signed(11 downto 0); q : out signed(11 downto 0));
end entity;

architecture passthrough of stage is
begin
  q <= d;
end architecture;

architecture scaled of stage is
begin
  process (clk)
  begin
    if rising_edge(clk) then
      q <= resize(d * to_signed(GAIN, 4), 12) + OFFSET;
    end if;
  end process;
end architecture;

architecture registered of stage is
begin
  q <= d when rising_edge(clk);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity chain is
  generic (N : positive := 4);
  port (clk : in std_logic; din : in signed(11 downto 0); dout : out signed(11 downto 0));
end entity;

architecture struct of chain is
  component stage
    generic (GAIN : integer := 1; OFFSET : integer := 0);
    port (clk : in std_logic; d : in signed(11 downto 0); q : out signed(11 downto 0));
  end component;
  type taps_t is array (0 to N) of signed(11 downto 0);
  signal taps : taps_t;
begin
  taps(0) <= din;
  g : for i in 0 to N - 1 generate
    s : stage generic map (2, i) port map (clk, taps(i), taps(i + 1));
  end generate;
  dout <= taps(N);
end architecture;

configuration chain_mixed of chain is
  for struct
    for g(0)
      for s : stage use entity work.stage(passthrough); end for;
    end for;
    for g(1 to 2)
      for all : stage use entity work.stage(scaled) generic map (GAIN => 1, OFFSET => 10); end for;
    end for;
    for g(3)
      for s : stage use entity work.stage(scaled); end for;
    end for;
  end for;
end configuration;

configuration chain_registered of chain is
  for struct
    for g
      for others : stage use entity work.stage(registered); end for;
    end for;
  end for;
end configuration;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity pair is
  port (clk : in std_logic; din : in signed(11 downto 0); a, b : out signed(11 downto 0));
end entity;

architecture struct of pair is
  component chain
    generic (N : positive := 4);
    port (clk : in std_logic; din : in signed(11 downto 0); dout : out signed(11 downto 0));
  end component;
begin
  ca : chain port map (clk, din, a);
  cb : chain generic map (2) port map (clk, din, b);
end architecture;

configuration pair_cfg of pair is
  for struct
    for ca : chain use configuration work.chain_mixed; end for;
    for cb : chain use configuration work.chain_registered; end for;
  end for;
end configuration;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal din, a, b, c : signed(11 downto 0) := (others => '0');
begin
  clk <= not clk after 5 ns when now < 200 ns;
  u : configuration work.pair_cfg port map (clk, din, a, b);
  -- default binding: the last architecture analysed, registered
  d : entity work.chain generic map (N => 3) port map (clk, din, c);

  process
  begin
    din <= to_signed(5, 12);
    for i in 1 to 6 loop
      wait until rising_edge(clk);
      wait for 1 ns;
      next when i < 3;
      report "cycle " & integer'image(i) & ": a=" & integer'image(to_integer(a)) & " b="
        & integer'image(to_integer(b)) & " c=" & integer'image(to_integer(c));
    end loop;
    -- stage 0 passes 5, stages 1 and 2 add 10 each, stage 3 doubles and adds 3
    assert a = 2 * 25 + 3 severity error;
    assert b = 5 and c = 5 severity error;
    wait;
  end process;
end architecture;
