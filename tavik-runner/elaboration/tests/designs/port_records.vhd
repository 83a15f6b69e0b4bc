-- Record ports of every mode: a whole record signal, a field actual and an open out port.
package types is
  type pixel is record
    red, green : natural range 0 to 255;
    valid : boolean;
  end record;
  type pair is record
    left, right : pixel;
  end record;
end package;

use work.types.all;

entity swap is
  port (d : in pair; q : out pair; seen : inout natural := 0; spare : out pixel);
end entity;

architecture rtl of swap is
begin
  q <= (left => d.right, right => d.left);
  process (d)
  begin
    seen <= seen + 1;
    report "d.left.red = " & integer'image(d.left.red) & ", d.right.valid = " & boolean'image(d.right.valid);
  end process;
end architecture;

use work.types.all;

entity brighten is
  port (p : in pixel; r : out natural);
end entity;

architecture rtl of brighten is
begin
  r <= p.red + p.green;
end architecture;

use work.types.all;

entity tb is
end entity;

architecture sim of tb is
  signal a, b : pair;
  signal count : natural;
  signal sum : natural;
begin
  u : entity work.swap port map (d => a, q => b, seen => count, spare => open);
  v : entity work.brighten port map (p => b.left, r => sum);

  process
  begin
    a <= (left => (1, 2, false), right => (30, 40, true));
    wait for 1 ns;
    report "b.left.red = " & integer'image(b.left.red) & ", b.right.green = " & integer'image(b.right.green)
      & ", sum = " & integer'image(sum) & ", seen = " & integer'image(count);
    a.right.red <= 7;
    wait for 1 ns;
    report "b.left.red = " & integer'image(b.left.red) & ", sum = " & integer'image(sum)
      & ", seen = " & integer'image(count);
    wait;
  end process;
end architecture;
