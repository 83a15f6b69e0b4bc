-- Aliases of elements of arrays of access values, with and without a subtype indication: the designated
-- string and record are read, indexed, written and freed through the alias.
use std.textio.all;

entity tb is end entity;

architecture bench of tb is
  type node_t;
  type node_ptr is access node_t;
  type node_t is record
    value : integer;
    name : line;
    next_node : node_ptr;
  end record;
  type line_arr is array (1 to 3) of line;
  type node_arr is array (natural range <>) of node_ptr;
begin
  process
    variable words : line_arr;
    alias middle is words(2);
    alias last : line is words(3);
    variable nodes : node_arr(0 to 2);
    alias first is nodes(0);
    alias tail : node_ptr is nodes(2);
  begin
    for i in words'range loop
      words(i) := new string'("word" & integer'image(i));
    end loop;
    report "middle=" & middle.all & " length=" & integer'image(middle'length) & " middle(5)=" & middle(5);
    write(last, string'("+tail"));
    report "last=" & last.all & " words(3)=" & words(3).all;
    middle(1) := 'W';
    report "words(2)=" & words(2).all;
    deallocate(middle);
    report "words(2) freed: " & boolean'image(words(2) = null);
    for i in nodes'range loop
      nodes(i) := new node_t'(value => 10 * i, name => new string'("n" & integer'image(i)), next_node => null);
    end loop;
    first.next_node := tail;
    first.value := first.value + 7;
    report "first: " & integer'image(first.value) & " " & first.name.all & " -> " & first.next_node.name.all;
    tail.all.value := -1;
    report "nodes(2).value=" & integer'image(nodes(2).value) & " via first: " & integer'image(first.next_node.value);
    deallocate(tail.name);
    deallocate(tail);
    report "tail freed: " & boolean'image(nodes(2) = null);
    wait;
  end process;
end architecture;
