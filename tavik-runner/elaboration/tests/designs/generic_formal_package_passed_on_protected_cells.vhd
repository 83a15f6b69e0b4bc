-- Formal packages passed on as actuals: a generic package whose formal package is given to an instance it
-- declares, with protected cells of integer and of a string subtype; an instance in a block.
package cell_gen is
  generic (type elem_t; constant init : elem_t; function image (v : elem_t) return string);
  type cell_t is protected
    procedure set (v : elem_t);
    impure function get return elem_t;
  end protected;
  function show (v : elem_t) return string;
end package;
package body cell_gen is
  type cell_t is protected body
    variable value : elem_t := init;
    procedure set (v : elem_t) is
    begin
      value := v;
    end procedure;
    impure function get return elem_t is
    begin
      return value;
    end function;
  end protected body;
  function show (v : elem_t) return string is
  begin
    return "{" & image(v) & "}";
  end function;
end package body;

package pair_cells is
  generic (package cells is new work.cell_gen generic map (<>));
  type pair_t is protected
    procedure put (first : boolean; v : cells.elem_t);
    impure function image return string;
  end protected;
end package;
package body pair_cells is
  type pair_t is protected body
    variable a, b : cells.cell_t;
    procedure put (first : boolean; v : cells.elem_t) is
    begin
      if first then
        a.set(v);
      else
        b.set(v);
      end if;
    end procedure;
    impure function image return string is
    begin
      return cells.show(a.get) & cells.show(b.get);
    end function;
  end protected body;
end package body;

package outer_gen is
  generic (package cells is new work.cell_gen generic map (<>); constant tag : string);
  package pairs is new work.pair_cells generic map (cells => cells);
  procedure fill (shared_pair : inout pairs.pair_t; x, y : cells.elem_t);
end package;
package body outer_gen is
  procedure fill (shared_pair : inout pairs.pair_t; x, y : cells.elem_t) is
  begin
    shared_pair.put(true, x);
    shared_pair.put(false, y);
    report tag & " " & shared_pair.image;
  end procedure;
end package body;

package helpers is
  function int_image (i : integer) return string;
  function str_image (s : string) return string;
end package;
package body helpers is
  function int_image (i : integer) return string is
  begin
    return integer'image(i);
  end function;
  function str_image (s : string) return string is
  begin
    return '"' & s & '"';
  end function;
end package body;

use work.helpers.all;
entity tb is end;
architecture sim of tb is
  package int_cells is new work.cell_gen generic map (elem_t => integer, init => -1, image => int_image);
  package int_outer is new work.outer_gen generic map (cells => int_cells, tag => "ints");
  subtype word is string(1 to 3);
  package word_cells is new work.cell_gen generic map (elem_t => word, init => "---", image => str_image);
  package word_outer is new work.outer_gen generic map (cells => word_cells, tag => "words");
  shared variable ip : int_outer.pairs.pair_t;
  shared variable wp : word_outer.pairs.pair_t;
begin
  b : block
    package inner_cells is new work.cell_gen generic map (elem_t => integer, init => 100, image => int_image);
    shared variable c : inner_cells.cell_t;
  begin
    process begin
      report "initial " & ip.image & " " & wp.image & " " & inner_cells.show(c.get);
      int_outer.fill(ip, 3, -4);
      word_outer.fill(wp, "abc", "xyz");
      ip.put(false, 9);
      c.set(c.get + 1);
      report "after " & ip.image & " " & inner_cells.show(c.get);
      wait;
    end process;
  end block;
end;
