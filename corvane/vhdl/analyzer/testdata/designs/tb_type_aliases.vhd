-- Type aliases in test benches: literals, units and predefined operations of a type of
-- another package reached through an alias of the type, without a use clause for it.
package tbta_m44p is
  type my_int is range 0 to 100;
  type color is (red, green, blue);
  type vec is array (natural range <>) of my_int;
end;
entity tbta_m44 is end;
architecture a of tbta_m44 is
  alias mi is work.tbta_m44p.my_int;
  alias col is work.tbta_m44p.color;
  alias v_t is work.tbta_m44p.vec;
  constant c : mi := 3;
  constant d : boolean := c + 1 > 2 and c /= 5 and c * 2 = 6;
  constant e : col := col'high;
  constant f : boolean := e = work.tbta_m44p.blue;
  constant g : v_t := (1, 2);
  constant h : boolean := g & g = (1, 2, 1, 2) and g < (3, 0);
  constant k : string := mi'image(c) & col'image(e);
begin
end;

package tbta_m45p is
  type my_int is range 0 to 100;
end;
entity tbta_m45 is end;
architecture a of tbta_m45 is
  alias mi is work.tbta_m45p.my_int;
  constant c : mi := 3;
  constant d1 : boolean := c > 2;
  constant d2 : boolean := c /= 5;
  constant d3 : mi := c + 1;
  constant d4 : mi := c * 2;
  constant d5 : mi := 1 + c;
  constant d6 : mi := c + c;
  constant d7 : integer := -integer(c);
  constant d8 : mi := abs c;
  constant d9 : mi := c ** 2;
  constant d10 : mi := c mod 2;
begin
end;

library ieee;
use ieee.std_logic_1164.all;
package tbta_m46p is
  type state_t is (s_idle, s_run);
  subtype small is integer range 0 to 7;
  type dist is range 0 to 1000 units mm; cm = 10 mm; m = 100 cm; end units;
end;
library ieee;
use work.tbta_m46p.all;
package tbta_m46q is
  alias st is work.tbta_m46p.state_t;
  alias sl is ieee.std_logic_1164.std_logic;
end;
library ieee;
entity tbta_m46 is end;
architecture a of tbta_m46 is
  alias sm is work.tbta_m46p.small;
  alias d_t is work.tbta_m46p.dist;
  alias slv is ieee.std_logic_1164.std_logic_vector;
  constant a1 : sm := 3 + 4;
  constant d1 : d_t := 3 cm + 2 mm;
  constant v1 : slv(1 downto 0) := (others => ieee.std_logic_1164.'1');
  constant b1 : boolean := v1 = (1 downto 0 => ieee.std_logic_1164.'1');
begin
end;
library ieee;
use ieee.std_logic_1164.all;
use work.tbta_m46q.all;
library ieee;
use work.tbta_m46p.all;
entity tbta_m46b is end;
architecture a of tbta_m46b is
  constant s1 : st := s_run;
  constant b2 : boolean := s1 = s_idle;
  signal x : sl := '0';
begin
  x <= not x after 1 ns when s1 = s_run;
end;

