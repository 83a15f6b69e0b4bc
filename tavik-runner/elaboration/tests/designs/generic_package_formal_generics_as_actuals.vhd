-- A design entity with a generic package instantiates another generic package with the formal package's
-- generic type and image function as actuals (`elem => p.t, image => p.to_string`), a value attribute
-- passed on through the formal package, in instances over integer and over std_logic_vector.
library ieee;
use ieee.std_logic_1164.all;

package gp is
  generic (type t; init : t; function to_string(x : t) return string);
  constant first : t := init;
end package;

package store_pkg is
  generic (type elem; function image(x : elem) return string; size : positive);
  type elems_t is array (natural range <>) of elem;
  subtype store_t is elems_t(0 to size - 1);
  function show(s : elems_t) return string;
end package;

package body store_pkg is
  function show(s : elems_t) return string is
  begin
    if s'length = 1 then
      return image(s(s'low));
    end if;
    return image(s(s'low)) & " " & show(s(s'low + 1 to s'high));
  end function;
end package body;

entity user is
  generic (package p is new work.gp generic map (<>); n : positive);
end entity;

architecture a of user is
  package st is new work.store_pkg generic map (elem => p.t, image => p.to_string, size => n);
begin
  process
    variable s : st.store_t := (others => p.first);
  begin
    report st.show(s) & " of " & integer'image(s'length);
    wait;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
entity tb is
end entity;

architecture sim of tb is
  package gi is new work.gp generic map (t => integer, init => 42, to_string => integer'image);
  package gv is new work.gp generic map (t => std_logic_vector(7 downto 0), init => x"a5",
                                         to_string => to_hstring);
begin
  ui : entity work.user generic map (p => gi, n => 2);
  uv : entity work.user generic map (p => gv, n => 3);
  ui2 : entity work.user generic map (p => gi, n => 1);
end architecture;
