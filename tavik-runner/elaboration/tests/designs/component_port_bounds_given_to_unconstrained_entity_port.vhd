-- An unconstrained entity port bound to a constrained component port takes the component port's bounds,
-- whatever the bounds of the actual, also through a conversion written around the component port.
library ieee;
use ieee.std_logic_1164.all;
use ieee.fixed_pkg.all;

entity src is
  port (f : out ufixed);
end entity;

architecture a of src is
begin
  f <= to_ufixed(6.0, f'high, f'low);
  assert false report "src f'high = " & integer'image(f'high) & " f'low = " & integer'image(f'low)
    severity note;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity snk is
  port (d : in std_logic_vector);
end entity;

architecture a of snk is
begin
  process (d)
  begin
    report "snk d'left = " & integer'image(d'left) & " d = " & to_string(d);
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.fixed_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  component src is
    port (f : out ufixed(4 downto 1));
  end component;
  component snk is
    port (d : in std_logic_vector(0 to 3));
  end component;
  signal x : ufixed(8 downto 5);
  signal u : unsigned(3 downto 0);
  signal s : std_logic_vector(7 downto 4) := "1100";
begin
  k0 : component src port map (f => x);
  k1 : component src port map (unsigned(f) => u);
  k2 : component snk port map (d => s);
  process
  begin
    wait for 1 ns;
    report "x = " & to_string(x) & " u = " & to_string(u);
    wait;
  end process;
end architecture;
