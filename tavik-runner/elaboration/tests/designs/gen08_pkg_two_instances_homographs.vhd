package box_gp is
  generic (type t; init : t);
  type box is record v : t; n : natural; end record;
  function make (x : t) return box;
  function get (b : box) return t;
  constant empty : box;
end package;
package body box_gp is
  constant empty : box := (v => init, n => 0);
  function make (x : t) return box is begin return (v => x, n => 1); end function;
  function get (b : box) return t is begin return b.v; end function;
end package body;

package int_box is new work.box_gp generic map (t => integer, init => 0);
package bool_box is new work.box_gp generic map (t => boolean, init => false);

entity tb is end entity;
use work.int_box.all;
use work.bool_box.all;
architecture a of tb is
begin
  process
    variable bi : work.int_box.box;
    variable bb : work.bool_box.box;
  begin
    bi := make(12);
    bb := make(true);
    report "int " & integer'image(get(bi)) & " bool " & boolean'image(get(bb));
    assert get(bi) = 12 and get(bb) severity failure;
    assert work.int_box.empty.n = 0 and not work.bool_box.empty.v severity failure;
    wait;
  end process;
end architecture;
