-- Generic packages whose generics are packages: a formal package with a box and one with an explicit map,
-- given library and local instances.
library ieee;
use ieee.std_logic_1164.all;

package pair_gen is
  generic (type a_t; type b_t;
           function image_a (v : a_t) return string;
           function image_b (v : b_t) return string);
  type pair_t is record
    a : a_t;
    b : b_t;
  end record;
  function make (a : a_t; b : b_t) return pair_t;
  function image (p : pair_t) return string;
  function swap_image (p : pair_t) return string;
end package;

package body pair_gen is
  function make (a : a_t; b : b_t) return pair_t is
  begin
    return (a => a, b => b);
  end function;
  function image (p : pair_t) return string is
  begin
    return "(" & image_a(p.a) & ", " & image_b(p.b) & ")";
  end function;
  function swap_image (p : pair_t) return string is
  begin
    return "(" & image_b(p.b) & ", " & image_a(p.a) & ")";
  end function;
end package body;

package table_gen is
  generic (package pairs is new work.pair_gen generic map (<>); constant size : positive);
  type table_t is array (0 to size - 1) of pairs.pair_t;
  function image (t : table_t) return string;
end package;

package body table_gen is
  function image (t : table_t) return string is
    variable l : std.textio.line;
  begin
    for i in t'range loop
      std.textio.write(l, integer'image(i) & ":" & pairs.image(t(i)) & " ");
    end loop;
    return l.all;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
package images is
  function int_img (i : integer) return string;
  function sl_img (s : std_logic) return string;
  function bool_img (b : boolean) return string;
end package;
package body images is
  function int_img (i : integer) return string is
  begin
    return integer'image(i);
  end function;
  function sl_img (s : std_logic) return string is
  begin
    return std_logic'image(s);
  end function;
  function bool_img (b : boolean) return string is
  begin
    return boolean'image(b);
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
package int_pairs_user is
  generic (package pairs is new work.pair_gen
             generic map (a_t => integer, b_t => std_logic, image_a => work.images.int_img, image_b => work.images.sl_img));
  function first_of (p : pairs.pair_t) return integer;
  function bump (p : pairs.pair_t) return pairs.pair_t;
end package;
package body int_pairs_user is
  function first_of (p : pairs.pair_t) return integer is
  begin
    return p.a;
  end function;
  function bump (p : pairs.pair_t) return pairs.pair_t is
  begin
    return pairs.make(p.a + 1, not p.b);
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use work.images.all;
package int_sl_pairs is new work.pair_gen
  generic map (a_t => integer, b_t => std_logic, image_a => int_img, image_b => sl_img);

package int_sl_table is new work.table_gen generic map (pairs => work.int_sl_pairs, size => 3);
package int_sl_user is new work.int_pairs_user generic map (pairs => work.int_sl_pairs);

library ieee;
use ieee.std_logic_1164.all;
use work.images.all;
entity tb is end;
architecture sim of tb is
  package bool_int_pairs is new work.pair_gen
    generic map (a_t => boolean, b_t => integer, image_a => bool_img, image_b => int_img);
  package bool_int_table is new work.table_gen generic map (pairs => bool_int_pairs, size => 2);
  constant t1 : work.int_sl_table.table_t :=
    (work.int_sl_pairs.make(10, '1'), (20, 'Z'), work.int_sl_user.bump((-1, '0')));
begin
  process
    variable t2 : bool_int_table.table_t;
    variable p : work.int_sl_pairs.pair_t := (7, 'H');
  begin
    t2(0) := bool_int_pairs.make(true, 5);
    t2(1) := (false, -9);
    report "t1 " & work.int_sl_table.image(t1);
    report "t2 " & bool_int_table.image(t2);
    report "swap " & bool_int_pairs.swap_image(t2(1));
    for i in 1 to 3 loop
      p := work.int_sl_user.bump(p);
    end loop;
    report "bumped " & work.int_sl_pairs.image(p) & " first " & integer'image(work.int_sl_user.first_of(p));
    wait;
  end process;
end;
