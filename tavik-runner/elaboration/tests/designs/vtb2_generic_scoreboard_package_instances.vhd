-- A generic scoreboard package with a protected FIFO inside, matched
-- through a generic equality and printed through a generic image
-- function that defaults with "is <>"; instantiated for integers,
-- for std_logic_vector words and for a record in one bench.
library ieee;
use ieee.std_logic_1164.all;

package scoreboard_generic is
  generic (
    type item_t;
    function "="(a, b : item_t) return boolean is <>;
    function to_string(x : item_t) return string is <>;
    name : string := "sb");

  type scoreboard_t is protected
    procedure push(x : item_t);
    procedure check(x : item_t);
    impure function errors return natural;
    impure function checks return natural;
    impure function pending return natural;
  end protected;
end package;

package body scoreboard_generic is
  type scoreboard_t is protected body
    type node_t;
    type node_ptr is access node_t;
    type node_t is record
      item : item_t;
      next_node : node_ptr;
    end record;
    variable head, tail : node_ptr;
    variable n_errors, n_checks, n_pending : natural := 0;

    procedure push(x : item_t) is
      variable node : node_ptr := new node_t;
    begin
      node.item := x;
      if tail = null then head := node; else tail.next_node := node; end if;
      tail := node;
      n_pending := n_pending + 1;
    end procedure;

    procedure check(x : item_t) is
      variable node : node_ptr := head;
    begin
      n_checks := n_checks + 1;
      if node = null then
        n_errors := n_errors + 1;
        report name & ": unexpected " & to_string(x) severity error;
        return;
      end if;
      if not (node.item = x) then
        n_errors := n_errors + 1;
        report name & ": got " & to_string(x) & " expected " & to_string(node.item) severity error;
      end if;
      head := node.next_node;
      if head = null then tail := null; end if;
      deallocate(node);
      n_pending := n_pending - 1;
    end procedure;

    impure function errors return natural is begin return n_errors; end function;
    impure function checks return natural is begin return n_checks; end function;
    impure function pending return natural is begin return n_pending; end function;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;

package pixel_pkg is
  type pixel_t is record
    r, g, b : natural range 0 to 255;
  end record;
  function to_string(p : pixel_t) return string;
  function close_enough(a, b : pixel_t) return boolean;
end package;

package body pixel_pkg is
  function to_string(p : pixel_t) return string is
  begin
    return "(" & integer'image(p.r) & "," & integer'image(p.g) & "," & integer'image(p.b) & ")";
  end function;

  function close_enough(a, b : pixel_t) return boolean is
  begin
    return abs (a.r - b.r) <= 1 and abs (a.g - b.g) <= 1 and abs (a.b - b.b) <= 1;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.pixel_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  package int_sb is new work.scoreboard_generic generic map (item_t => integer, to_string => integer'image, name => "ints");
  package word_sb is new work.scoreboard_generic generic map (item_t => std_logic_vector(7 downto 0), name => "words");
  package pixel_sb is new work.scoreboard_generic generic map (item_t => pixel_t, "=" => close_enough, name => "pixels");
  shared variable ints : int_sb.scoreboard_t;
  shared variable words : word_sb.scoreboard_t;
  shared variable pixels : pixel_sb.scoreboard_t;
begin
  process
  begin
    for i in 1 to 5 loop
      ints.push(i * i);
      words.push(std_logic_vector(to_unsigned(i * 37, 8)));
      pixels.push((r => i * 10, g => 255 - i, b => i));
    end loop;
    for i in 1 to 5 loop
      ints.check(i * i + boolean'pos(i = 4));
      words.check(std_logic_vector(to_unsigned(i * 37 + 128 * boolean'pos(i = 2), 8)));
      pixels.check((r => i * 10 + 1, g => 255 - i, b => i - boolean'pos(i = 5) * 2));
    end loop;
    ints.check(99);
    report "ints: checks " & integer'image(ints.checks) & " errors " & integer'image(ints.errors) &
      " pending " & integer'image(ints.pending);
    report "words: checks " & integer'image(words.checks) & " errors " & integer'image(words.errors);
    report "pixels: checks " & integer'image(pixels.checks) & " errors " & integer'image(pixels.errors);
    wait;
  end process;
end architecture;
