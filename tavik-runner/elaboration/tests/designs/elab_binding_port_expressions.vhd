-- Binding indications whose port map actuals read the component's ports in expressions: an operator, a
-- function of a slice, a port of an unconstrained subtype whose bounds come from the expression, and an
-- expression over two component ports; in a configuration specification and in a configuration
-- declaration, for two instances with different actuals.
entity e is
  port (a : in bit; v : in bit_vector; n : in natural);
end entity;
architecture a of e is
begin
  process (a, v, n) begin
    report "a " & bit'image(a) & " v " & to_string(v) & " v'left " & integer'image(v'left) & " n " &
      integer'image(n);
  end process;
end architecture;

package helpers is
  function f (b : bit_vector) return natural;
end package;
package body helpers is
  function f (b : bit_vector) return natural is
    variable k : natural := 0;
  begin
    for i in b'range loop
      k := k * 2;
      if b(i) = '1' then
        k := k + 1;
      end if;
    end loop;
    return k;
  end function;
end package body;

use work.helpers.all;
entity inner is
  port (p : in bit; q : in bit_vector(7 downto 0));
end entity;
architecture a of inner is
  component comp is
    port (x : in bit; w : in bit_vector(7 downto 0); y : in bit);
  end component;
  signal one : bit := '1';
begin
  u : comp port map (x => p, w => q, y => one);
end architecture;

use work.helpers.all;
configuration inner_cfg of inner is
  for a
    for u : comp
      use entity work.e port map (a => x and y, v => w(7 downto 4), n => f(w(1 downto 0) & '0'));
    end for;
  end for;
end configuration;

use work.helpers.all;
entity tb is end entity;
architecture a of tb is
  component comp is
    port (x : in bit; w : in bit_vector(7 downto 0));
  end component;
  component wrap is
    port (p : in bit; q : in bit_vector(7 downto 0));
  end component;
  for all : comp use entity work.e
    port map (a => not x, v => w(3 downto 0) xor w(7 downto 4), n => f(w(3 downto 0)) + 1);
  for c : wrap use configuration work.inner_cfg port map (p => p, q => q);
  signal s, s2 : bit := '0';
  signal t : bit_vector(7 downto 0) := "00010010";
  signal t2 : bit_vector(7 downto 0) := "10000001";
begin
  u1 : comp port map (x => s, w => t);
  u2 : comp port map (x => s2, w => t2);
  c : wrap port map (p => s, q => t2);
  s <= '1' after 1 ns;
  t <= "11110101" after 2 ns;
  t2 <= "01100110" after 3 ns;
end architecture;
