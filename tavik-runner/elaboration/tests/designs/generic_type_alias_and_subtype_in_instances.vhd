-- A generic package names its generic type through an alias and a subtype; instances for integer, real, a
-- record and a range-constrained subtype, whose bound is checked.
package named_gen is
  generic (type elem_t; constant first : elem_t; function image (v : elem_t) return string);
  alias item_t is elem_t;
  subtype value_t is elem_t;
  type pair_t is array (0 to 1) of item_t;
  function pick (p : pair_t; second : boolean) return value_t;
  procedure show (v : item_t; tag : string);
  function first_pair return pair_t;
end package;

package body named_gen is
  function pick (p : pair_t; second : boolean) return value_t is
    variable v : value_t;
  begin
    if second then
      v := p(1);
    else
      v := p(0);
    end if;
    return v;
  end function;
  procedure show (v : item_t; tag : string) is
    constant copy : value_t := v;
  begin
    report tag & " " & image(copy);
  end procedure;
  function first_pair return pair_t is
  begin
    return (first, first);
  end function;
end package body;

package records is
  type point_t is record
    x, y : integer;
  end record;
  function point_image (p : point_t) return string;
  function int_image (i : integer) return string;
  function real_image (r : real) return string;
end package;

package body records is
  function point_image (p : point_t) return string is
  begin
    return "(" & integer'image(p.x) & "," & integer'image(p.y) & ")";
  end function;
  function int_image (i : integer) return string is
  begin
    return integer'image(i);
  end function;
  function real_image (r : real) return string is
  begin
    return real'image(r);
  end function;
end package body;

use work.records.all;
package named_int is new work.named_gen generic map (elem_t => integer, first => -1, image => int_image);

use work.records.all;
entity tb is end;
architecture sim of tb is
  package named_real is new work.named_gen generic map (elem_t => real, first => 0.5, image => real_image);
  package named_point is new work.named_gen
    generic map (elem_t => point_t, first => (1, 2), image => point_image);
  subtype small is integer range 0 to 9;
  package named_small is new work.named_gen generic map (elem_t => small, first => 9, image => int_image);
  signal big : integer := 12;
begin
  process
    variable ip : work.named_int.pair_t := (4, 7);
    variable r : real;
    variable s : small := 3;
  begin
    work.named_int.show(work.named_int.pick(ip, true), "int");
    work.named_int.show(5, "literal");
    work.named_int.show(s, "small");
    r := named_real.pick((1.5, -2.25), true);
    named_real.show(r, "real");
    named_real.show(named_real.pick(named_real.first_pair, false), "first real");
    named_point.show(named_point.pick(((3, 4), (5, 6)), false), "point");
    named_point.show(named_point.first_pair(1), "first point");
    work.named_int.show(work.named_int.first_pair(0), "first int");
    named_small.show(named_small.first_pair(1), "first small");
    named_small.show(big, "too big");
    report "not reached";
    wait;
  end process;
end;
