-- Binding actuals that name parts of component ports that are signals of their own, or convert them: a
-- port associated in parts, a port associated with an expression, and a conversion of a port associated
-- in parts.
entity e is
  port (h : in bit_vector(0 to 1); d : in bit; m : in natural);
end entity;
architecture a of e is
begin
  process (h, d, m) begin
    report "h " & to_string(h) & " d " & bit'image(d) & " m " & integer'image(m);
  end process;
end architecture;

package conv is
  function count (v : bit_vector) return natural;
end package;
package body conv is
  function count (v : bit_vector) return natural is
    variable k : natural := 0;
  begin
    for i in v'range loop
      if v(i) = '1' then
        k := k + 1;
      end if;
    end loop;
    return k;
  end function;
end package body;

use work.conv.all;
entity tb is end entity;
architecture a of tb is
  component comp is
    port (p : in bit_vector(3 downto 0); q : in bit_vector(1 downto 0));
  end component;
  for u : comp use entity work.e port map (h => p(2 downto 1), d => q(0), m => count(p));
  signal b : bit_vector(1 downto 0) := "01";
  signal c : bit_vector(1 downto 0) := "10";
begin
  u : comp port map (p(3 downto 2) => b, p(1 downto 0) => c, q => not c);
  b <= "11" after 1 ns;
  c <= "01" after 2 ns;
end architecture;
