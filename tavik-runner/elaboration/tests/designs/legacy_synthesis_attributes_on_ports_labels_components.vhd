-- Synthesis and placement attributes where vendor code puts them: loc on a
-- port in the entity, iob on an architecture, syn_black_box on a component,
-- dont_touch on an instance label, keep on all signals and init on one,
-- each read back through its attribute name.
library ieee;
use ieee.std_logic_1164.all;

entity leaf is
  port (a : in std_logic; y : out std_logic);
  attribute loc : string;
  attribute loc of a : signal is "P12";
end leaf;

architecture rtl of leaf is
  attribute iob : string;
  attribute iob of rtl : architecture is "TRUE";
begin
  y <= not a;
end rtl;

library ieee;
use ieee.std_logic_1164.all;

entity tb is
end tb;

architecture bench of tb is
  component leaf
    port (a : in std_logic; y : out std_logic);
  end component;
  attribute syn_black_box : boolean;
  attribute syn_black_box of leaf : component is true;
  attribute dont_touch : string;
  attribute dont_touch of u1 : label is "true";
  signal a, y : std_logic := '0';
  attribute keep : boolean;
  attribute keep of all : signal is true;
  attribute init : string;
  attribute init of y : signal is "0";
begin
  u1 : leaf port map (a, y);
  process
  begin
    wait for 1 ns;
    report "y = " & std_logic'image(y) & " keep " & boolean'image(a'keep) & " black box "
      & boolean'image(leaf'syn_black_box) & " dont_touch " & u1'dont_touch & " init " & y'init;
    wait;
  end process;
end bench;
