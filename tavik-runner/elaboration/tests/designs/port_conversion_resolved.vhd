library ieee;
use ieee.std_logic_1164.all;

entity source is
  port (b : out bit := '0'; v : out bit_vector(1 downto 0) := "00");
end entity source;

architecture rtl of source is
begin
  process is
  begin
    wait for 1 ns;
    b <= '1';
    v <= "01";
    wait;
  end process;
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity tb;

architecture sim of tb is
  signal s : std_logic;
  signal w : std_logic_vector(1 downto 0);
begin
  u : entity work.source port map (to_stdulogic(b) => s, to_stdlogicvector(v) => w);
  w <= "ZZ";
  s <= 'Z';
  process (s, w) is
  begin
    report "s = " & std_logic'image(s) & ", w = " & to_string(w);
  end process;
end architecture sim;
