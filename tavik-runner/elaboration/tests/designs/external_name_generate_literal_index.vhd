-- External pathnames whose generate index is a literal of more than one visible type (`green` of two
-- enumeration types, `'1'` of bit, character and std_ulogic): the index takes its meaning from the type
-- of the generate statement's range.
library ieee;
use ieee.std_logic_1164.all;
package colors is
  type light is (red, green, blue);
  type fruit is (apple, green, plum);
end package;

use work.colors.all;
entity lanes is
end entity;
architecture a of lanes is
begin
  g : for l in light generate
    signal r : natural := 100 + light'pos(l);
  begin
  end generate;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use work.colors.all;
entity tb is
end entity;
architecture a of tb is
begin
  h : for c in light generate
    signal s : integer := light'pos(c) * 10;
  begin
  end generate;
  x : for b in std_ulogic range '0' to '1' generate
    signal s : std_ulogic := b;
  begin
  end generate;
  y : for f in fruit generate
    constant k : string := fruit'image(f);
  begin
  end generate;
  u : entity work.lanes;
  process
    alias hg is <<signal .tb.h(green).s : integer>>;
    alias hr is <<signal h(red).s : integer>>;
    alias x1 is <<signal .tb.x('1').s : std_ulogic>>;
    alias yg is <<constant .tb.y(green).k : string>>;
    alias ug is <<signal .tb.u.g(green).r : natural>>;
  begin
    report "h(green).s = " & integer'image(hg) & ", h(red).s = " & integer'image(hr);
    report "x('1').s = " & to_string(x1) & ", y(green).k = " & yg;
    report "u.g(green).r = " & integer'image(ug);
    wait;
  end process;
end architecture;
