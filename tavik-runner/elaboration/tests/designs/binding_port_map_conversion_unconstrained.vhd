-- A binding actual that converts an unconstrained component port reads the port in the bounds of the
-- port's actual, a slice or a whole signal.
entity e is
  port (a : in natural; b : in natural);
end entity;
architecture a of e is
begin
  process (a, b) begin
    report "a " & integer'image(a) & " b " & integer'image(b);
  end process;
end architecture;
package conv is
  function top (v : bit_vector) return natural;
end package;
package body conv is
  function top (v : bit_vector) return natural is
  begin
    return v'high;
  end function;
end package body;
use work.conv.all;
entity tb is end entity;
architecture a of tb is
  component comp is
    port (x : in bit_vector; z : in bit_vector);
  end component;
  for u : comp use entity work.e port map (a => top(x), b => top(z));
  signal s : bit_vector(7 downto 0);
begin
  u : comp port map (x => s(7 downto 4), z => s);
end architecture;
