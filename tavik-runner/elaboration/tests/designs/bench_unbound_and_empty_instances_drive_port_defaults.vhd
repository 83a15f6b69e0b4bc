library ieee;
use ieee.std_logic_1164.all;

entity blackbox is
  port (a : in std_logic; y : out std_logic; v : out std_logic_vector(1 downto 0) := "10"; n : out integer);
end entity;

architecture empty of blackbox is
begin
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture sim of tb is
  component blackbox is
    port (a : in std_logic; y : out std_logic; v : out std_logic_vector(1 downto 0) := "01"; n : out integer);
  end component;
  component missing_block is
    port (a : in std_logic; y : out std_logic; v : out std_logic_vector(1 downto 0) := "11"; n : out integer := 5);
  end component;
  signal a : std_logic := '0';
  signal y1, y2, y3 : std_logic := '0';
  signal v1, v2, v3 : std_logic_vector(1 downto 0) := "00";
  signal n1, n2, n3 : integer := 7;
begin
  u1 : entity work.blackbox port map (a, y1, v1, n1);
  u2 : blackbox port map (a, y2, v2, n2);
  u3 : missing_block port map (a, y3, v3, n3);
  process
  begin
    wait for 1 ns;
    report "y " & std_logic'image(y1) & std_logic'image(y2) & std_logic'image(y3)
      & " v " & to_string(v1) & " " & to_string(v2) & " " & to_string(v3)
      & " n " & integer'image(n1) & " " & integer'image(n2) & " " & integer'image(n3);
    wait;
  end process;
end architecture;
