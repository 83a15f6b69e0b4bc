-- Several instances of one architecture each bind the external names of their declarations.
library ieee;
use ieee.std_logic_1164.all;

entity leaf is
end entity leaf;

architecture rtl of leaf is
  constant depth : integer := 12;
  signal data : integer := 7;
  signal bus_v : std_logic_vector(3 downto 0) := "0101";
begin
  process is
  begin
    wait for 2 ns;
    data <= 9;
    bus_v <= "1100";
    wait;
  end process;
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;

entity monitor is
  generic (id : integer);
end entity monitor;

architecture probe of monitor is
  alias d is <<signal .tb.u.data : integer>>;
  alias b is <<signal .tb.u.bus_v : std_logic_vector(3 downto 0)>>;
  alias k is <<constant .tb.u.depth : integer>>;
begin
  process is
  begin
    wait for 1 ns;
    report "monitor " & integer'image(id) & ": d = " & integer'image(d) & ", b = " & to_string(b) &
           ", k = " & integer'image(k + id);
    wait on d;
    report "monitor " & integer'image(id) & " saw d change to " & integer'image(d) & ", b = " & to_string(b);
    wait;
  end process;
end architecture probe;

entity tb is
end entity tb;

architecture bench of tb is
begin
  u : entity work.leaf;
  monitors : for i in 1 to 3 generate
    m : entity work.monitor generic map (id => i);
  end generate monitors;
end architecture bench;
