-- 'SUBTYPE of a constant whose declared subtype is unconstrained, as a generic type's actual, takes its
-- bounds from the constant's value: a constant of the enclosing architecture, one computed from another,
-- and a generic of an enclosing instance, for variables, signals and ports of the generic type.
library ieee;
use ieee.std_logic_1164.all;
entity holder is
  generic (type t; init : t; function image(x : t) return string);
  port (d : in t);
end entity;
architecture a of holder is
  signal r : t;
begin
  r <= d;
  process
    variable v : t;
  begin
    report "holder: v = " & image(v) & ", init = " & image(init);
    v := init;
    wait for 1 ns;
    report "holder: r = " & image(r) & ", v = " & image(v);
    wait;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
entity mid is
  generic (pattern : std_logic_vector);
end entity;
architecture a of mid is
  function img(x : std_logic_vector) return string is
  begin
    return to_string(x) & " (" & integer'image(x'left) & " to " & integer'image(x'right) & ")";
  end function;
  signal s : pattern'subtype := pattern;
begin
  u : entity work.holder generic map (t => pattern'subtype, init => pattern, image => img) port map (s);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
entity tb is
end entity;
architecture a of tb is
  constant c : std_logic_vector := "0101";
  constant d : std_logic_vector := c & "11";
  function img(x : std_logic_vector) return string is
  begin
    return to_string(x) & " [" & integer'image(x'length) & "]";
  end function;
  signal sc : std_logic_vector(1 to 4) := "1001";
begin
  u : entity work.holder generic map (t => c'subtype, init => "0110", image => img) port map (sc);
  m1 : entity work.mid generic map (pattern => d);
  m2 : entity work.mid generic map (pattern => "101");
end architecture;
