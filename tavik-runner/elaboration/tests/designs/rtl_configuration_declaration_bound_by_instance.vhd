library ieee;
use ieee.std_logic_1164.all;

entity cell is
  generic (tag : integer := 0);
  port (d : in std_logic; q : out std_logic);
end entity;

architecture pass of cell is
begin
  q <= d;
  process
  begin
    report "cell pass tag " & integer'image(tag);
    wait;
  end process;
end architecture;

architecture invert of cell is
begin
  q <= not d;
  process
  begin
    report "cell invert tag " & integer'image(tag);
    wait;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity pair is
  port (d : in std_logic; q1, q2 : out std_logic);
end entity;

architecture struct of pair is
  component cell
    generic (tag : integer := 0);
    port (d : in std_logic; q : out std_logic);
  end component;
begin
  c1 : cell generic map (tag => 1) port map (d, q1);
  c2 : cell generic map (tag => 2) port map (d, q2);
end architecture;

configuration pair_mixed of pair is
  for struct
    for c1 : cell
      use entity work.cell(invert);
    end for;
    for c2 : cell
      use entity work.cell(pass) generic map (tag => 20);
    end for;
  end for;
end configuration;

library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture sim of tb is
  component pair
    port (d : in std_logic; q1, q2 : out std_logic);
  end component;
  for p1 : pair use configuration work.pair_mixed;
  signal d, q1, q2, r1, r2 : std_logic := '0';
begin
  p1 : pair port map (d, q1, q2);
  p2 : pair port map (d, r1, r2);

  process
  begin
    d <= '1';
    wait for 1 ns;
    report "configured q1=" & std_logic'image(q1) & " q2=" & std_logic'image(q2)
      & " default r1=" & std_logic'image(r1) & " r2=" & std_logic'image(r2);
    wait;
  end process;
end architecture;
