-- Entity in ports bound to component ports of mode out or buffer read the component ports' driving
-- values, their defaults, which also drive the component ports' actuals.
library ieee;
use ieee.std_logic_1164.all;
entity plus1 is port (x : in integer; o : out integer); end entity;
architecture a of plus1 is begin o <= x + 1; end architecture;
library ieee;
use ieee.std_logic_1164.all;
entity bits is port (x : in std_logic; o : out std_logic); end entity;
library ieee;
use ieee.std_logic_1164.all;
architecture a of bits is begin o <= not x; end architecture;
library ieee;
use ieee.std_logic_1164.all;
entity tb is end entity;
architecture rtl of tb is
  component plus1 is port (x : out integer := 40; o : out integer); end component;
  component bits is port (x : buffer std_logic; o : out std_logic); end component;
  component pair is port (lx : out integer range 5 to 9; lo : out integer); end component;
  for p : pair use entity work.plus1 port map (x => lx, o => lo);
  signal s1, t1, s2, t2, s3, t3, s4 : integer := 3;
  signal r, q : std_logic;
begin
  u1 : plus1 port map (x => t1, o => s1);
  u2 : plus1 port map (t2, s2);
  p : pair port map (t3, s3);
  b : bits port map (x => r, o => q);
  process begin
    wait for 1 ns;
    report "s1=" & integer'image(s1) & " t1=" & integer'image(t1);
    report "s2=" & integer'image(s2) & " t2=" & integer'image(t2);
    report "s3=" & integer'image(s3) & " t3=" & integer'image(t3);
    report "r=" & std_logic'image(r) & " q=" & std_logic'image(q);
    wait;
  end process;
end architecture;
