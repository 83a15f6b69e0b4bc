-- An external pathname whose generate index is a literal of two visible types, neither that of the
-- generate statement's range, names no block: an error at the name.
package colors is
  type light is (red, green, blue);
  type fruit is (apple, green, plum);
  type tone is (plum, sepia);
end package;

use work.colors.all;
entity tb is
end entity;
architecture a of tb is
begin
  h : for c in light generate
    signal s : integer := light'pos(c);
  begin
  end generate;
  process
    alias hp is <<signal .tb.h(plum).s : integer>>;
  begin
    report "h(plum).s = " & integer'image(hp);
    wait;
  end process;
end architecture;
