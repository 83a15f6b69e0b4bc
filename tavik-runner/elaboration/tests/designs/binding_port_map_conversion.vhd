-- A binding indication's port map whose actuals convert whole ports of the component: each converts the
-- component port's own signal actual, whenever it changes; an unconstrained port takes the bounds of the
-- conversion's result subtype.
package conv is
  subtype nibble_t is bit_vector(0 to 3);
  function to_nat (v : bit_vector) return natural;
  function reversed (v : bit_vector) return nibble_t;
end package;
package body conv is
  function to_nat (v : bit_vector) return natural is
    variable n : natural := 0;
  begin
    for i in v'range loop
      n := n * 2;
      if v(i) = '1' then
        n := n + 1;
      end if;
    end loop;
    return n;
  end function;
  function reversed (v : bit_vector) return nibble_t is
    variable r : nibble_t;
  begin
    for i in 0 to 3 loop
      r(i) := v(v'low + i);
    end loop;
    return r;
  end function;
end package body;

entity e is
  port (a : in natural; b : in bit_vector(1 downto 0); c : in bit_vector);
end entity;
architecture a of e is
begin
  process (a, b, c) begin
    report "a " & integer'image(a) & " b " & to_string(b) & " c " & to_string(c) & " " &
      integer'image(c'left) & " to " & integer'image(c'right);
  end process;
end architecture;

use work.conv.all;
entity tb is end entity;
architecture a of tb is
  component comp is
    port (x : in bit_vector(3 downto 0); y : in bit_vector(3 downto 0));
  end component;
  for u : comp use entity work.e port map (a => to_nat(x), b => x(2 downto 1), c => reversed(y));
  signal s : bit_vector(3 downto 0) := "0110";
  signal t : bit_vector(3 downto 0) := "0001";
begin
  u : comp port map (x => s, y => t);
  s <= "1001" after 1 ns;
  t <= "0011" after 2 ns;
end architecture;
