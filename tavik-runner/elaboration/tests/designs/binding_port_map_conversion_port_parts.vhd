-- Conversions in a binding indication's port map around parts of component ports: of an in port associated
-- in parts, one part with an expression, and on both sides of an inout port associated with a signal.
package conv is
  function f (v : bit_vector) return natural;
  function to_bits (n : natural) return bit_vector;
end package;
package body conv is
  function f (v : bit_vector) return natural is
    variable r : natural := 0;
  begin
    for i in v'range loop
      r := r * 2;
      if v(i) = '1' then r := r + 1; end if;
    end loop;
    return r;
  end function;
  function to_bits (n : natural) return bit_vector is
    variable r : bit_vector(1 downto 0);
    variable k : natural := n;
  begin
    for i in 0 to 1 loop
      if k mod 2 = 1 then r(i) := '1'; else r(i) := '0'; end if;
      k := k / 2;
    end loop;
    return r;
  end function;
end package body;

entity e is
  port (n : in natural; d : inout natural);
end entity;
architecture a of e is
begin
  process (n, d) begin report "n=" & integer'image(n) & " d=" & integer'image(d); end process;
  process begin wait for 3 ns; d <= 2; wait; end process;
end architecture;

use work.conv.all;
entity tb is end entity;
architecture a of tb is
  component comp is
    port (x : in bit_vector(3 downto 0); y : inout bit_vector(3 downto 0));
  end component;
  for u : comp use entity work.e port map (n => f(x(3 downto 2)), to_bits(d) => f(y(1 downto 0)));
  signal s : bit_vector(1 downto 0);
  signal t : bit_vector(3 downto 0);
  signal k : natural;
begin
  u : comp port map (x(1 downto 0) => s, x(3 downto 2) => to_bits(k), y => t);
  process (t) begin report "t=" & integer'image(f(t)); end process;
  process begin wait for 1 ns; k <= 3; wait for 1 ns; k <= 1; wait; end process;
end architecture;
