-- A default of an `others` choice whose scalar is outside the element subtype of a signal whose bounds
-- depend on a generic: elaboration rejects it.
library ieee;
use ieee.std_logic_1164.all;

entity cell is
  generic (W : positive; LIMIT : integer);
end entity;

architecture a of cell is
  type rows is array (natural range <>) of std_logic_vector(W - 1 downto 0);
  type grid is array (natural range <>, natural range <>) of bit;
  type pair is record
    a, b : integer range 0 to 2 * W;
  end record;
  type small is array (natural range <>) of integer range 0 to LIMIT;
  signal v : std_logic_vector(W - 1 downto 0) := (others => 'H');
  signal r : rows(0 to W) := (others => (others => '1'));
  signal g : grid(1 to W, 0 to 1) := (others => (others => '1'));
  signal p : pair := (others => 4);
  signal s : small(0 to W - 1) := (others => 5);
begin
  process
  begin
    report "W=" & integer'image(W) & " v=" & to_string(v) & " r=" & to_string(r(W)) & " g=" &
      bit'image(g(W, 1)) & " p=" & integer'image(p.a + p.b) & " s=" & integer'image(s(W - 1));
    wait;
  end process;
end architecture;

entity tb is
end entity;

architecture a of tb is
begin
  bad : entity work.cell generic map (W => 2, LIMIT => 4);
end architecture;
