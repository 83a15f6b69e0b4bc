-- Ports associated with elements and slices of elements of arrays of arrays, indexed by generate
-- parameters: an element of an element, a slice of an element of an element, a slice of a row into an
-- unconstrained port, a character-indexed inner array, descending ranges, and a field of an element of an
-- element; formals of constrained and unconstrained subtypes. Each instance reports what it reads, so a wrong element shows.
package rows is
  subtype byte is bit_vector(7 downto 0);
  type bytes is array (natural range <>) of byte;
end package;

use work.rows.all;
entity watch_bytes is
  generic (tag : string; at : time);
  port (d : in bytes);
end entity;

architecture a of watch_bytes is
begin
  process is
  begin
    wait for at;
    report tag & " " & integer'image(d'left) & " " & integer'image(d'right) & " " & to_string(d(d'left))
           & " " & to_string(d(d'right));
    wait;
  end process;
end architecture;

use work.rows.all;
entity copy_byte is
  port (d : in byte; q : out byte);
end entity;

architecture a of copy_byte is
begin
  q <= d;
end architecture;

entity copy_nibble is
  port (d : in bit_vector(3 downto 0); q : out bit_vector(3 downto 0));
end entity;

architecture a of copy_nibble is
begin
  q <= d;
end architecture;

entity copy is
  port (d : in bit_vector; q : out bit_vector);
end entity;

architecture a of copy is
begin
  q <= d;
end architecture;

entity watch is
  generic (tag : string; at : time);
  port (d : in bit_vector);
end entity;

architecture a of watch is
begin
  process is
  begin
    wait for at;
    report tag & " " & integer'image(d'left) & " " & integer'image(d'right) & " " & to_string(d);
    wait;
  end process;
end architecture;

library ieee;
use ieee.numeric_bit.all;
use work.rows.all;
entity tb is
end entity;

architecture a of tb is
  subtype row_t is bytes(0 to 3);
  type grid_t is array (2 downto 1) of row_t;
  type lanes_t is array (character range 'a' to 'c') of bit_vector(1 to 2);
  type bank_t is array (0 to 1) of lanes_t;
  type pair is record
    lo, hi : bit_vector(3 downto 0);
  end record;
  type pair_row is array (0 to 1) of pair;
  type pair_grid is array (0 to 1) of pair_row;
  signal grid : grid_t := (others => (others => (others => '0')));
  signal shadow : grid_t := (others => (others => (others => '0')));
  signal bank : bank_t := (others => (others => "00"));
  signal pairs : pair_grid := (others => (others => (others => (others => '0'))));
begin
  rows : for r in 2 downto 1 generate
    grid(r)(0) <= bit_vector(to_unsigned(r * 16 + 1, 8)) after 1 ns;
    cols : for c in 0 to 2 generate
      u : entity work.copy_byte port map (d => grid(r)(c), q => grid(r)(c + 1));
      low : entity work.copy_nibble port map (d => grid(r)(c)(3 downto 0), q => shadow(r)(c)(7 downto 4));
    end generate;
    w : entity work.watch generic map (tag => "row " & integer'image(r), at => 10 ns + r * 1 ns) port map (d => grid(r)(3));
    middle : entity work.watch_bytes generic map (tag => "middle " & integer'image(r), at => 50 ns + r * 1 ns)
      port map (d => grid(r)(1 to 2));
    part : entity work.watch generic map (tag => "part " & integer'image(r), at => 20 ns + r * 1 ns) port map (d => shadow(r)(1));
  end generate;
  banks : for b in 0 to 1 generate
    bank(b)('a') <= "10" after 2 ns;
    lanes : for l in character range 'a' to 'b' generate
      u : entity work.copy port map (d => bank(b)(l), q => bank(b)(character'succ(l)));
    end generate;
    w : entity work.watch generic map (tag => "bank " & integer'image(b), at => 30 ns + b * 1 ns) port map (d => bank(b)('c'));
  end generate;
  pi : for i in 0 to 1 generate
    pairs(i)(0).lo <= bit_vector(to_unsigned(i + 5, 4)) after 3 ns;
    u : entity work.copy port map (d => pairs(i)(0).lo, q => pairs(i)(1).hi);
    w : entity work.watch generic map (tag => "pair " & integer'image(i), at => 40 ns + i * 1 ns) port map (d => pairs(i)(1).hi);
  end generate;
end architecture;
