package find_pkg is
  generic (
    type t;
    function "=" (a, b : t) return boolean is <>;
    function "<" (a, b : t) return boolean is <>
  );
  type t_vec is array (natural range <>) of t;
  function index_of(v : t_vec; x : t) return integer;
  function count_less(v : t_vec; x : t) return natural;
end package;
package body find_pkg is
  function index_of(v : t_vec; x : t) return integer is
  begin
    for i in v'range loop
      if v(i) = x then return i; end if;
    end loop;
    return -1;
  end function;
  function count_less(v : t_vec; x : t) return natural is
    variable n : natural := 0;
  begin
    for i in v'range loop
      if v(i) < x then n := n + 1; end if;
    end loop;
    return n;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std_unsigned.all;
package insts is
  type color_t is (red, green, blue, black);
  type point_t is record x, y : integer; end record;
  function "<" (a, b : point_t) return boolean;
  package color_find is new work.find_pkg generic map (t => color_t);
  package point_find is new work.find_pkg generic map (t => point_t);
  package slv_find is new work.find_pkg generic map (t => std_logic_vector(3 downto 0));
  package char_find is new work.find_pkg generic map (t => character);
end package;
package body insts is
  function "<" (a, b : point_t) return boolean is
  begin
    return a.x * a.x + a.y * a.y < b.x * b.x + b.y * b.y;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use work.insts.all;
entity tb is end entity;
architecture sim of tb is
begin
  process
    constant cv : color_find.t_vec := (blue, red, black, green);
    constant pv : point_find.t_vec := ((1, 1), (3, 4), (0, 2));
    constant sv : slv_find.t_vec := ("0001", "1010", "0110", "1111");
    constant str : char_find.t_vec := ('h', 'e', 'l', 'l', 'o');
  begin
    report integer'image(color_find.index_of(cv, black)) & integer'image(color_find.count_less(cv, blue))
      & " " & integer'image(point_find.index_of(pv, (0, 2))) & integer'image(point_find.count_less(pv, (2, 2)))
      & " " & integer'image(slv_find.index_of(sv, "0110")) & integer'image(slv_find.count_less(sv, "0111"))
      & " " & integer'image(char_find.index_of(str, 'l')) & integer'image(char_find.count_less(str, 'i'));
    wait;
  end process;
end architecture;
