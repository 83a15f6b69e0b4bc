-- A package instance declared in a generic package, called through each instance of that package (also
-- when the nested package's instance is a further copy), and generic subprogram actuals that are expanded
-- names of predefined operators.
package inner_pkg is
  generic (type t; function image(x : t) return string);
  procedure show(x : t);
end package;
package body inner_pkg is
  procedure show(x : t) is
  begin
    report "show " & image(x);
  end procedure;
end package body;

package outer_pkg is
  generic (type item_t; function to_string(i : item_t) return string);
  package inner is new work.inner_pkg generic map (t => item_t, image => to_string);
  procedure put(i : item_t);
end package;
package body outer_pkg is
  procedure put(i : item_t) is
  begin
    inner.show(i);
    report "put " & to_string(i);
  end procedure;
end package body;

package fmt is
  function img(i : integer) return string;
end package;
package body fmt is
  function img(i : integer) return string is
  begin
    return integer'image(i);
  end function;
end package body;
package first_inner is new work.inner_pkg generic map (t => bit, image => to_string);
package bool_outer is new work.outer_pkg generic map (item_t => boolean, to_string => to_string);
use work.fmt.all;
package int_outer is new work.outer_pkg generic map (item_t => integer, to_string => img);
library ieee;
use ieee.std_logic_1164.all;
package slv_outer is new work.outer_pkg generic map (item_t => std_logic_vector(3 downto 0), to_string => ieee.std_logic_1164.to_hstring);

package eq_pkg is
  generic (type t; function is_equal(l, r : t) return boolean);
  procedure check(a, b : t);
end package;
package body eq_pkg is
  procedure check(a, b : t) is
  begin
    report "equal " & boolean'image(is_equal(a, b));
  end procedure;
end package body;
library ieee;
use ieee.std_logic_1164.all;
package slv_eq is new work.eq_pkg generic map (t => std_logic_vector(3 downto 0), is_equal => ieee.std_logic_1164."=");
package int_eq is new work.eq_pkg generic map (t => integer, is_equal => std.standard."=");
library ieee;
use ieee.std_logic_1164.all;
entity tb is
end entity;
architecture sim of tb is
begin
  process
  begin
    work.first_inner.show('1');
    work.int_outer.put(5);
    work.bool_outer.put(true);
    work.int_outer.put(7);
    work.slv_outer.put("1010");
    work.slv_eq.check("1010", "1010");
    work.slv_eq.check("1010", "1011");
    work.int_eq.check(3, 3);
    wait;
  end process;
end architecture;
