-- A scoreboard package with a type generic and a subprogram generic, instantiated for two element types
-- in one test bench: each instance's protected type, shared variable and body use its own actuals.
package scoreboard_pkg is
  generic (type element_t; function image_of(x : element_t) return string);
  type scoreboard_t is protected
    procedure push(x : element_t);
    procedure pop(x : out element_t);
    impure function count return natural;
  end protected;

  procedure check(expected : element_t);
  procedure push(x : element_t);
  impure function count return natural;
end package;

package body scoreboard_pkg is
  type scoreboard_t is protected body
    type store_t is array (0 to 7) of element_t;
    variable items : store_t;
    variable head, tail : natural := 0;
    procedure push(x : element_t) is
    begin
      items(tail) := x;
      tail := tail + 1;
    end procedure;
    procedure pop(x : out element_t) is
    begin
      x := items(head);
      head := head + 1;
    end procedure;
    impure function count return natural is
    begin
      return tail - head;
    end function;
  end protected body;
  shared variable board : scoreboard_t;
  procedure push(x : element_t) is
  begin
    board.push(x);
  end procedure;
  impure function count return natural is
  begin
    return board.count;
  end function;

  procedure check(expected : element_t) is
    variable got : element_t;
  begin
    board.pop(got);
    report "got " & image_of(got) & ", expected " & image_of(expected);
  end procedure;
end package body;

package images is
  function int_image(x : integer) return string;
  function bool_image(x : boolean) return string;
end package;

package body images is
  function int_image(x : integer) return string is
  begin
    return integer'image(x);
  end function;
  function bool_image(x : boolean) return string is
  begin
    return boolean'image(x);
  end function;
end package body;

package int_board is new work.scoreboard_pkg generic map (element_t => integer, image_of => work.images.int_image);
package bool_board is new work.scoreboard_pkg generic map (element_t => boolean, image_of => work.images.bool_image);

use work.int_board;
use work.bool_board;

entity tb is
end entity;

architecture sim of tb is
begin
  process
  begin
    int_board.push(3);
    int_board.push(-7);
    bool_board.push(true);
    report "counts " & integer'image(int_board.count) & " " & integer'image(bool_board.count);
    int_board.check(3);
    bool_board.check(true);
    int_board.check(5);
    report "counts " & integer'image(int_board.count) & " " & integer'image(bool_board.count);
    wait;
  end process;
end architecture;
