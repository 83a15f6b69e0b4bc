-- A scoreboard package generic in the item type, its equality and its image: a protected FIFO of
-- expected items that the monitor checks actual items against, counting matches, mismatches, items
-- that arrive with nothing expected and items left over at the end. One instance holds integers, another
-- a record type.
package scoreboard_pkg is
  generic (
    type item_t;
    function same(a, b : item_t) return boolean;
    function image(x : item_t) return string;
    name : string;
    depth : positive := 8);

  type scoreboard_t is protected
    procedure expect(x : item_t);
    procedure check(x : item_t);
    impure function pending return natural;
    procedure summary;
  end protected;
end package;

package body scoreboard_pkg is
  type scoreboard_t is protected body
    type items_t is array (0 to depth - 1) of item_t;
    variable items : items_t;
    variable head, count : natural := 0;
    variable matches, mismatches, unexpected : natural := 0;

    procedure expect(x : item_t) is
    begin
      assert count < depth report name & ": scoreboard full" severity failure;
      items((head + count) mod depth) := x;
      count := count + 1;
    end procedure;

    procedure check(x : item_t) is
    begin
      if count = 0 then
        unexpected := unexpected + 1;
        report name & ": unexpected " & image(x) severity warning;
        return;
      end if;
      if same(items(head), x) then
        matches := matches + 1;
      else
        mismatches := mismatches + 1;
        report name & ": expected " & image(items(head)) & ", got " & image(x) severity error;
      end if;
      head := (head + 1) mod depth;
      count := count - 1;
    end procedure;

    impure function pending return natural is
    begin
      return count;
    end function;

    procedure summary is
    begin
      report name & ": " & integer'image(matches) & " matched, " & integer'image(mismatches) & " mismatched, " &
        integer'image(unexpected) & " unexpected, " & integer'image(count) & " pending";
    end procedure;
  end protected body;
end package body;

package types_pkg is
  type pixel_t is record
    r, g, b : natural range 0 to 255;
  end record;
  function image(p : pixel_t) return string;
  function image(n : integer) return string;
  function same_gray(a, b : pixel_t) return boolean;
end package;

package body types_pkg is
  function image(p : pixel_t) return string is
  begin
    return "(" & integer'image(p.r) & "," & integer'image(p.g) & "," & integer'image(p.b) & ")";
  end function;
  function image(n : integer) return string is
  begin
    return "<" & integer'image(n) & ">";
  end function;
  function same_gray(a, b : pixel_t) return boolean is
  begin
    return a.r + a.g + a.b = b.r + b.g + b.b;
  end function;
end package body;

use work.types_pkg.all;
package int_sb is new work.scoreboard_pkg
  generic map (item_t => integer, same => "=", image => image, name => "int_sb");

use work.types_pkg.all;
package pixel_sb is new work.scoreboard_pkg
  generic map (item_t => pixel_t, same => same_gray, image => image, name => "pixel_sb", depth => 3);

use work.types_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  shared variable ints : work.int_sb.scoreboard_t;
  shared variable pixels : work.pixel_sb.scoreboard_t;
  signal sample : integer := 0;
  signal pixel : pixel_t := (0, 0, 0);
begin
  stimulus : process
  begin
    for i in 1 to 6 loop
      ints.expect(i * i);
      sample <= i * i + boolean'pos(i = 4);
      wait for 10 ns;
    end loop;
    ints.expect(100);
    pixels.expect((10, 20, 30));
    pixels.expect((1, 2, 3));
    pixel <= (30, 20, 10);
    wait for 10 ns;
    pixel <= (1, 2, 4);
    wait for 10 ns;
    pixel <= (0, 0, 0);
    wait for 10 ns;
    ints.summary;
    pixels.summary;
    report "pending " & integer'image(ints.pending) & " " & integer'image(pixels.pending);
    wait;
  end process;

  int_monitor : process (sample)
  begin
    if sample'event then
      ints.check(sample);
    end if;
  end process;

  pixel_monitor : process
  begin
    wait on pixel;
    pixels.check(pixel);
  end process;
end architecture;
