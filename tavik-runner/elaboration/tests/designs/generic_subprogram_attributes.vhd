-- Value attributes of types as the actuals of generic functions of entities and packages, called by position
-- and by the generic's parameter names; a step past the type's last value fails as the attribute does.
package image_of is
  generic (type t; function img(x : t) return string);
  procedure show(x : t);
end package;

package body image_of is
  procedure show(x : t) is
  begin
    report "show " & img(x);
  end procedure;
end package body;

entity attributes is
  generic (
    type t;
    first : t;
    function img(x : t) return string;
    function val(text : string) return t;
    function pos(x : t) return integer;
    function from_pos(n : integer) return t;
    function next_of(x : t) return t;
    function prev_of(x : t) return t);
end entity;

architecture a of attributes is
begin
  process
    variable x : t := first;
  begin
    x := next_of(x);
    report img(x) & " at " & integer'image(pos(x)) & " after " & img(prev_of(x => x));
    report img(from_pos(pos(first) + 2)) & " " & img(val(text => img(first)));
    -- Past the last value of the type: an error (in the instance of the enumeration type).
    wait for 1 ns;
    x := next_of(next_of(x));
    wait;
  end process;
end architecture;

package time_image is new work.image_of generic map (t => time, img => time'image);

entity tb is
end entity;

architecture a of tb is
  type color is (red, green, blue);
begin
  i : entity work.attributes
    generic map (t => integer, first => 10, img => integer'image, val => integer'value, pos => integer'pos,
                 from_pos => integer'val, next_of => integer'succ, prev_of => integer'pred);
  c : entity work.attributes
    generic map (t => color, first => red, img => color'image, val => color'value, pos => color'pos,
                 from_pos => color'val, next_of => color'rightof, prev_of => color'leftof);
  process
  begin
    work.time_image.show(5 ns);
    wait;
  end process;
end architecture;
