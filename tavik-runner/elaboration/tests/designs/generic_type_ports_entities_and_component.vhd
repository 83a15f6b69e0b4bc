-- Entities and a component with a generic type on their ports, instantiated for a byte vector, real and
-- integer with expression and open actuals.
library ieee;
use ieee.std_logic_1164.all;
entity e is
  generic (type elem_t; constant init : elem_t);
  port (i : in elem_t; o : out elem_t);
end entity;
architecture a of e is
begin
  process (i) begin
    o <= i;
  end process;
end architecture;
library ieee;
use ieee.std_logic_1164.all;
entity tb is end entity;
architecture sim of tb is
  component e is
    generic (type elem_t; constant init : elem_t);
    port (i : in elem_t; o : out elem_t);
  end component;
  signal s, t : std_logic_vector(7 downto 0) := x"00";
  signal r, q : real := 0.0;
  signal n, m : integer;
begin
  u1 : entity work.e generic map (elem_t => std_logic_vector(7 downto 0), init => x"00") port map (s, t);
  u2 : entity work.e generic map (elem_t => real, init => 0.0) port map (i => r, o => q);
  u3 : e generic map (elem_t => integer, init => 0) port map (i => n + 1, o => m);
  u4 : entity work.e generic map (elem_t => integer, init => 0) port map (i => 5, o => open);
  process begin
    s <= x"5a"; r <= 2.5; n <= 41;
    wait for 1 ns;
    report "t=" & to_hstring(t) & " q=" & real'image(q) & " m=" & integer'image(m);
    wait;
  end process;
end architecture;
