package elem_gp is
  generic (type t; function img (x : t) return string; dflt : t);
end package;

package box_gp is
  generic (package e is new work.elem_gp generic map (<>));
  type box is record v : e.t; full : boolean; end record;
  constant empty : box := (v => e.dflt, full => false);
  function fill (x : e.t) return box;
  function show (b : box) return string;
end package;
package body box_gp is
  function fill (x : e.t) return box is begin return (v => x, full => true); end function;
  function show (b : box) return string is
  begin
    if not b.full then return "empty"; end if;
    return "box " & e.img(b.v);
  end function;
end package body;

entity holder is
  generic (package e is new work.elem_gp generic map (<>); first, second : e.t);
end entity;
architecture a of holder is
  package boxes is new work.box_gp generic map (e => e);
  signal b : boxes.box := boxes.empty;
begin
  process begin
    report boxes.show(b);
    b <= boxes.fill(first);
    wait for 1 ns;
    report boxes.show(b);
    b <= boxes.fill(second);
    wait for 1 ns;
    report boxes.show(b);
    wait;
  end process;
end architecture;

entity tb is end entity;
architecture a of tb is
  type rgb is record r, g, b : natural range 0 to 255; end record;
  function cimg (c : rgb) return string is
  begin
    return integer'image(c.r) & "." & integer'image(c.g) & "." & integer'image(c.b);
  end function;
  function iimg (x : integer) return string is begin return integer'image(x); end function;
  package color_elem is new work.elem_gp generic map (t => rgb, img => cimg, dflt => (0, 0, 0));
  package int_elem is new work.elem_gp generic map (t => integer, img => iimg, dflt => 0);
begin
  uc : entity work.holder generic map (e => color_elem, first => (255, 128, 0), second => (r => 1, g => 2, b => 3));
  ui : entity work.holder generic map (e => int_elem, first => 10, second => -10);
end architecture;
