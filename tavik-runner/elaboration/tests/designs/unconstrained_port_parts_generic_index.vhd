-- Unconstrained ports associated in parts whose index subtypes take their bounds from the generics of a
-- package instance: the parts give the bounds of the port, in the direction of its index subtype.
package vectors is
  generic (width : positive);
  subtype up_index is natural range 0 to width - 1;
  subtype down_index is natural range width - 1 downto 0;
  type up_bits is array (up_index range <>) of bit;
  type down_bits is array (down_index range <>) of bit;
end package;

package bytes is new work.vectors generic map (width => 8);

use work.bytes.all;

entity show_up is
  port (v : in up_bits; tag : in string);
end entity;

architecture rtl of show_up is
begin
  process
  begin
    wait for 1 ns;
    report tag & ": " & integer'image(v'left) & " to " & integer'image(v'right) & " = " & to_string(v);
    wait;
  end process;
end architecture;

use work.bytes.all;

entity show_down is
  port (v : in down_bits; tag : in string);
end entity;

architecture rtl of show_down is
begin
  process
  begin
    wait for 1 ns;
    report tag & ": " & integer'image(v'left) & " downto " & integer'image(v'right) & " = " & to_string(v);
    wait;
  end process;
end architecture;

use work.bytes.all;

entity tb is
end entity;

architecture sim of tb is
  signal one : bit := '1';
  signal zero : bit := '0';
  signal word : up_bits(2 to 5) := "1011";
  signal rword : down_bits(7 downto 4) := "0110";
begin
  u1 : entity work.show_up port map (v(3) => one, v(4) => zero, tag => "elements");
  u2 : entity work.show_up port map (v(0 to 1) => word(2 to 3), v(2) => one, tag => "slice and element");
  d1 : entity work.show_down port map (v(6) => one, v(5) => zero, v(4) => one, tag => "elements");
  d2 : entity work.show_down port map (v(7 downto 6) => rword(5 downto 4), v(5 downto 4) => rword(7 downto 6),
                                       tag => "slices");
end architecture;
