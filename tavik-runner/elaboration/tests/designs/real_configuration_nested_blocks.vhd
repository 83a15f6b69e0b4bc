-- A configuration that binds component instances inside nested blocks and generate statements of
-- the top architecture, picks architectures per instance, overrides generics, and configures the
-- inside of a bound entity through its own block configuration.
library ieee;
use ieee.std_logic_1164.all;

entity stage is
  generic (delay : time := 1 ns; tag : string := "stage");
  port (i : in std_logic; o : out std_logic);
end entity;

architecture pass of stage is
begin
  o <= i after delay;
  process begin report tag & " pass " & time'image(delay); wait; end process;
end architecture;

architecture invert of stage is
begin
  o <= not i after delay;
  process begin report tag & " invert " & time'image(delay); wait; end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity chain is
  generic (n : positive := 3);
  port (i : in std_logic; o : out std_logic);
end entity;

architecture structural of chain is
  component stage is
    generic (delay : time := 1 ns; tag : string := "stage");
    port (i : in std_logic; o : out std_logic);
  end component;
  signal links : std_logic_vector(0 to n);
begin
  links(0) <= i;
  cells : for k in 0 to n - 1 generate
    s : stage generic map (tag => "cell" & integer'image(k)) port map (links(k), links(k + 1));
  end generate;
  o <= links(n);
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity system is
end entity;

architecture top of system is
  component stage is
    generic (delay : time := 1 ns; tag : string := "stage");
    port (i : in std_logic; o : out std_logic);
  end component;
  component chain is
    generic (n : positive := 3);
    port (i : in std_logic; o : out std_logic);
  end component;
  signal x, y, z, w : std_logic := '0';
begin
  front : block
  begin
    first : stage port map (x, y);
    inner : block
    begin
      second : stage generic map (tag => "second") port map (y, z);
    end block;
  end block;

  lanes : for lane in 0 to 1 generate
    signal lo : std_logic;
  begin
    c : chain generic map (n => 2 + lane) port map (z, lo);
    last : if lane = 1 generate
      w <= lo;
    end generate;
  end generate;

  process
  begin
    x <= '1';
    wait for 20 ns;
    report "x " & std_logic'image(x) & " y " & std_logic'image(y) & " z " & std_logic'image(z)
      & " w " & std_logic'image(w);
    wait;
  end process;
end architecture;

configuration system_cfg of system is
  for top
    for front
      for first : stage
        use entity work.stage(invert) generic map (delay => 2 ns, tag => "first");
      end for;
      for inner
        for second : stage
          use entity work.stage(pass);
        end for;
      end for;
    end for;
    for lanes(0)
      for c : chain
        use entity work.chain(structural);
        for structural
          for cells
            for s : stage
              use entity work.stage(pass) generic map (delay => 3 ns);
            end for;
          end for;
        end for;
      end for;
    end for;
    for lanes(1)
      for c : chain
        use entity work.chain(structural);
        for structural
          for cells(0)
            for s : stage
              use entity work.stage(invert);
            end for;
          end for;
          for cells(1 to 2)
            for s : stage
              use entity work.stage(pass) generic map (tag => "tail");
            end for;
          end for;
        end for;
      end for;
    end for;
  end for;
end configuration;

entity tb is
end entity;

architecture bench of tb is
begin
  sys : configuration work.system_cfg;
  default_bound : entity work.system(top);
end architecture;
