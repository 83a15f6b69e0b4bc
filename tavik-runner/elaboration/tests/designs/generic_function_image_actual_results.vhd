-- A function returns the value of a generic function whose actual is an image attribute: the result's
-- layout must outlive the function's frame.
package image_box is
  generic (type t; function img(x : t) return string);
  type box_t is protected
    procedure put(x : t);
    impure function show return string;
  end protected;
  function shown(x : t) return string;
end package;

package body image_box is
  type box_t is protected body
    variable item : t;
    procedure put(x : t) is begin item := x; end procedure;
    impure function show return string is begin return img(item); end function;
  end protected body;
  function shown(x : t) return string is begin return img(x); end function;
end package body;

entity tb is
end entity;

architecture sim of tb is
  package ints is new work.image_box generic map (t => integer, img => integer'image);
begin
  process
    package chars is new work.image_box generic map (t => character, img => character'image);
    variable b : chars.box_t;
    variable n : ints.box_t;
  begin
    b.put('x');
    n.put(-1234);
    report "show " & b.show & " " & n.show;
    report "shown " & chars.shown('q') & " " & ints.shown(77);
    for i in 1 to 3 loop
      n.put(i * 11);
      report "loop " & n.show & " " & chars.shown(character'val(96 + i));
    end loop;
    wait;
  end process;
end architecture;
