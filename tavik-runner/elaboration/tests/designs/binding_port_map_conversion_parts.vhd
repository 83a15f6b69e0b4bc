-- Binding actuals that convert whole component ports whose actuals are slices, whole signals and scalars:
-- a conversion function and type conversions, reading the component port in its own bounds.
entity e is
  port (a : in natural; h : in natural; c : in bit_vector(0 to 3); n : in integer);
end entity;
architecture a of e is
begin
  process (a, h, c, n) begin
    report "a " & integer'image(a) & " h " & integer'image(h) & " c " & to_string(c) & " n " &
      integer'image(n);
  end process;
end architecture;

package conv is
  function to_nat (v : bit_vector) return natural;
  function top (v : bit_vector) return natural;
end package;
package body conv is
  function to_nat (v : bit_vector) return natural is
    variable k : natural := 0;
  begin
    for i in v'range loop
      k := k * 2;
      if v(i) = '1' then
        k := k + 1;
      end if;
    end loop;
    return k;
  end function;
  function top (v : bit_vector) return natural is
  begin
    return v'high;
  end function;
end package body;

use work.conv.all;
entity tb is end entity;
architecture a of tb is
  type word is array (natural range <>) of bit;
  component comp is
    port (x : in bit_vector(3 downto 0); y : in word(3 downto 0); r : in real);
  end component;
  for u : comp use entity work.e port map (a => to_nat(x), h => top(x), c => bit_vector(y), n => integer(r));
  signal s : bit_vector(7 downto 0) := "01100011";
  signal w : word(7 downto 4) := "1010";
  signal q : real := 2.4;
begin
  u : comp port map (x => s(7 downto 4), y => w, r => q);
  s <= "10010000" after 1 ns;
  q <= 3.6 after 2 ns;
end architecture;
