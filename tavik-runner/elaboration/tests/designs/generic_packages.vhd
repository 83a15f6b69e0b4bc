-- Generic packages: type and constant generics, subprograms, protected types, instances at library level
-- and in a declarative part.
package fifo_pkg is
  generic (type elem_t; depth : positive := 8; function image(x : elem_t) return string);
  constant capacity : natural := depth * 2;
  type fifo_t is protected
    procedure push(x : elem_t);
    impure function pop return elem_t;
    impure function count return natural;
  end protected;
  procedure show(prefix : string; x : elem_t);
end package;

package body fifo_pkg is
  constant half : natural := capacity / 2;
  type fifo_t is protected body
    type arr_t is array (0 to half - 1) of elem_t;
    variable data : arr_t;
    variable rd, wr, n : natural := 0;
    procedure push(x : elem_t) is
    begin
      assert n < depth report "fifo full" severity error;
      data(wr) := x;
      wr := (wr + 1) mod depth;
      n := n + 1;
    end procedure;
    impure function pop return elem_t is
      variable r : elem_t;
    begin
      r := data(rd);
      rd := (rd + 1) mod depth;
      n := n - 1;
      return r;
    end function;
    impure function count return natural is
    begin
      return n;
    end function;
  end protected body;

  procedure show(prefix : string; x : elem_t) is
  begin
    report prefix & image(x) & " of " & integer'image(capacity);
  end procedure;
end package body;

package images is
  function int_image(x : integer) return string;
end package;

package body images is
  function int_image(x : integer) return string is
  begin
    return "<" & integer'image(x) & ">";
  end function;
end package body;

package int_fifo is new work.fifo_pkg generic map (elem_t => integer, depth => 3, image => work.images.int_image);

package pair_pkg is
  generic (type t; first, second : t);
  function swapped return t;
end package;

package body pair_pkg is
  function swapped return t is
  begin
    return second;
  end function;
end package body;

use work.int_fifo.all;

entity tb is
end entity;

architecture a of tb is
  package bits is new work.pair_pkg generic map (t => bit, first => '0', second => '1');
  shared variable f : fifo_t;
begin
  process
  begin
    f.push(3);
    f.push(7);
    report "count " & integer'image(f.count) & " capacity " & integer'image(capacity);
    show("pop ", f.pop);
    show("pop ", f.pop);
    f.push(1);
    f.push(2);
    f.push(4);
    f.push(5);
    report "count " & integer'image(f.count);
    report "swapped " & bit'image(bits.swapped);
    wait;
  end process;
end architecture;
