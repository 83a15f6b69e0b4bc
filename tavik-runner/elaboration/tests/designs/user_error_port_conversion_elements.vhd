-- A type conversion between closely related arrays in a port map: the values of the integer elements
-- are checked against the natural elements of the port whenever they change.
package vectors is
  type count_vector is array (natural range <>) of natural;
  type delta_vector is array (natural range <>) of integer;
end package vectors;

use work.vectors.all;

entity histogram is
  port (bins : in count_vector(0 to 1));
end entity histogram;

architecture rtl of histogram is
begin
  process (bins)
  begin
    report "bins " & integer'image(bins(0)) & " " & integer'image(bins(1));
  end process;
end architecture rtl;

use work.vectors.all;

entity tb is
end entity tb;

architecture sim of tb is
  signal deltas : delta_vector(0 to 1) := (3, 4);
begin
  u_histogram : entity work.histogram port map (bins => count_vector(deltas));

  process
  begin
    wait for 1 ns;
    deltas <= (5, 6);
    wait for 1 ns;
    deltas <= (-1, 2);
    wait;
  end process;
end architecture sim;
