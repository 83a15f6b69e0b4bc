-- A binding indication converts an entity's out port into a component port (`std_logic_vector(s) => z`)
-- that the instance associates in parts or converts once more (`unsigned(z) => u`, `to_bv(z) => b`): the
-- component port is a signal of its own, which the entity's port drives through the conversion and which
-- drives the instance's actuals. With the component's generic N the port takes its bounds from N.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity incrementer is
  generic (W : natural := 4);
  port (a : in unsigned(W - 1 downto 0); s : out unsigned(W - 1 downto 0); t : out natural);
end entity;
architecture rtl of incrementer is
begin
  s <= a + 1;
  t <= to_integer(a);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is
end entity;
architecture sim of tb is
  component inc_c is
    port (x : in std_logic_vector(3 downto 0); z : out std_logic_vector(3 downto 0); k : out integer);
  end component;
  for all : inc_c use entity work.incrementer port map (a => unsigned(x), std_logic_vector(s) => z, t => k);
  component wide_c is
    generic (N : natural);
    port (x : in std_logic_vector(N - 1 downto 0); z : out std_logic_vector(N - 1 downto 0);
          k : out integer range 0 to 2 ** N - 1);
  end component;
  for all : wide_c use entity work.incrementer generic map (W => N)
    port map (a => unsigned(x), std_logic_vector(s) => z, integer(t) => k);
  function to_bv (v : std_logic_vector) return bit_vector is
  begin
    return to_bitvector(v);
  end function;
  signal x : std_logic_vector(3 downto 0) := "0011";
  signal hi, lo : std_logic_vector(1 downto 0);
  signal u : unsigned(3 downto 0);
  signal b : bit_vector(3 downto 0);
  signal k1, k2, k3 : integer;
  signal x6 : std_logic_vector(5 downto 0) := "011111";
  signal top6 : std_logic;
  signal rest6 : std_logic_vector(4 downto 0);
  signal k6 : integer;
begin
  parts : inc_c port map (x => x, z(3 downto 2) => hi, z(1 downto 0) => lo, k => k1);
  unsig : inc_c port map (x => x, unsigned(z) => u, k => k2);
  bits : inc_c port map (x => x, to_bv(z) => b, k => k3);
  six : wide_c generic map (N => 6) port map (x => x6, z(5) => top6, z(4 downto 0) => rest6, k => k6);
  process
  begin
    for step in 1 to 2 loop
      wait for 1 ns;
      report "hi=" & to_string(hi) & " lo=" & to_string(lo) & " u=" & to_string(u) & " b=" & to_string(b) &
             " k=" & integer'image(k1) & integer'image(k2) & integer'image(k3);
      report "top6=" & std_logic'image(top6) & " rest6=" & to_string(rest6) & " k6=" & integer'image(k6);
      x <= "1111";
      x6 <= "111110";
    end loop;
    wait;
  end process;
end architecture;
