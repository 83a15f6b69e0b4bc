-- Component ports of unconstrained subtypes associated with whole and sliced implicit signals, bound by
-- default and by a configuration specification that renames the ports: the entity ports take the bounds of
-- the implicit signals and follow their values from time 0.
library ieee;
use ieee.std_logic_1164.all;
entity probe is
  port (x : in std_logic_vector; st : in boolean);
end entity;
architecture a of probe is
begin
  process (x, st)
  begin
    report "probe x=" & to_string(x) & " x'range=" & integer'image(x'left) & " to " & integer'image(x'right)
      & " st=" & boolean'image(st) & " @" & time'image(now);
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
entity tb is end entity;
architecture a of tb is
  component probe is
    port (x : in std_logic_vector; st : in boolean);
  end component;
  component probe2 is
    port (data : in std_logic_vector; calm : in boolean);
  end component;
  for p2 : probe2 use entity work.probe port map (x => data, st => calm);
  signal v : std_logic_vector(5 downto 2) := "0110";
begin
  p1 : probe port map (x => v'delayed(1 ns), st => v'stable(2 ns));
  p2 : probe2 port map (data => v(4 downto 3)'delayed(2 ns), calm => v(2)'quiet(1 ns));
  process
  begin
    wait for 1 ns;
    v <= "1001";
    wait;
  end process;
end architecture;
