-- Aliases whose subtype indication names an access type: of a variable, of a record field, of a field
-- of an array element, and of a subtype of LINE; writes, reads and deallocation go through the alias.
use std.textio.all;

entity tb is end entity;

architecture bench of tb is
  subtype text_ptr is line;
  type entry_t is record
    key : line;
    count : natural;
  end record;
  type entry_arr is array (1 to 3) of entry_t;
begin
  process
    variable buf : line;
    alias b : line is buf;
    variable e : entry_t;
    alias k : line is e.key;
    variable table : entry_arr;
    alias middle : text_ptr is table(2).key;
  begin
    b := new string'("first");
    write(b, string'(" line"));
    report "buf=" & buf.all & " len=" & integer'image(b'length);
    k := new string'("key");
    e.count := k'length;
    report "e.key=" & e.key.all & " count=" & integer'image(e.count) & " k(2)=" & k(2);
    for i in table'range loop
      table(i).key := new string'("entry" & integer'image(i));
    end loop;
    report "middle=" & middle.all;
    deallocate(middle);
    report "table(2).key null: " & boolean'image(table(2).key = null) & ", table(3).key=" & table(3).key.all;
    deallocate(b);
    report "buf null: " & boolean'image(buf = null);
    wait;
  end process;
end architecture;
