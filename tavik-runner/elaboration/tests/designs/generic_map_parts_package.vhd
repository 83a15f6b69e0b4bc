package types is
  type int_arr is array (natural range <>) of integer;
  type cfg_t is record
    width : natural;
    taps : int_arr(0 to 2);
  end record;
end package;

use work.types.all;
package sums is
  generic (g : cfg_t);
  constant sum : integer := g.width + g.taps(0) + g.taps(1) + g.taps(2);
end package;

use work.types.all;
package sums_5 is new work.sums generic map (g.width => 5, g.taps(0 to 1) => (1, 2), g.taps(2) => 3);

use work.types.all;
entity child is
  generic (coef : int_arr(1 to 2));
end entity;
architecture a of child is
begin
  process begin
    report "child " & integer'image(coef(1)) & " " & integer'image(coef(2));
    wait;
  end process;
end architecture;

use work.types.all;
entity tb is end entity;
architecture a of tb is
  component child is
    generic (coef : int_arr(1 to 2));
  end component;
  for u : child use entity work.child generic map (coef(2) => 20, coef(1) => 10);
  package local_sums is new work.sums generic map (g.taps => (100, 200, 300), g.width => 1);
begin
  u : child generic map (coef => (1, 2));
  process begin
    report "sums " & integer'image(work.sums_5.sum) & " " & integer'image(local_sums.sum);
    wait;
  end process;
end architecture;
