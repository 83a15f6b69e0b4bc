-- A binding actual that converts a component port for a formal of mode out is an error, as any expression
-- actual of such a port.
entity e is
  port (o : out natural);
end entity;
architecture a of e is
begin
  o <= 5;
end architecture;

package conv is
  function to_nat (v : bit_vector) return natural;
end package;
package body conv is
  function to_nat (v : bit_vector) return natural is
  begin
    return v'length;
  end function;
end package body;

use work.conv.all;
entity tb is end entity;
architecture a of tb is
  component comp is
    port (x : out bit_vector(3 downto 0));
  end component;
  for u : comp use entity work.e port map (o => to_nat(x));
  signal s : bit_vector(3 downto 0);
begin
  u : comp port map (x => s);
end architecture;
