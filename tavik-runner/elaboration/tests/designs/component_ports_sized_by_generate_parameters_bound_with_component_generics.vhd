library ieee;
use ieee.std_logic_1164.all;

entity reg is
  generic (W : positive := 4);
  port (d : in std_logic_vector(W - 1 downto 0); q : out std_logic_vector(W - 1 downto 0));
end entity;

architecture rtl of reg is
begin
  q <= not d;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture test of tb is
  component reg is
    generic (W : positive := 4);
    port (d : in std_logic_vector(W - 1 downto 0); q : out std_logic_vector(W - 1 downto 0));
  end component;
  type vv is array (1 to 3) of std_logic_vector(7 downto 0);
  signal a, b : vv := (others => x"0F");
begin
  g : for i in 1 to 3 generate
    signal bb : std_logic_vector(i + 1 downto 0);
    for u : reg use entity work.reg generic map (W => W);
  begin
    u : reg generic map (W => i + 2) port map (d => a(i)(i + 1 downto 0), q => bb);
    b(i)(i + 1 downto 0) <= bb;
  end generate;
  process
  begin
    wait for 1 ns;
    report to_string(b(1)) & " " & to_string(b(2)) & " " & to_string(b(3));
    wait;
  end process;
end architecture;
