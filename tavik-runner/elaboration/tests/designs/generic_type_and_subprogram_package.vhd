-- A generic package with a generic type and a generic function, instantiated twice.
package sorter is
  generic (type item; function less(a, b : item) return boolean);
  type items is array (natural range <>) of item;
  procedure sort(variable v : inout items);
end package;
package body sorter is
  procedure sort(variable v : inout items) is
    variable t : item;
  begin
    for i in v'low + 1 to v'high loop
      for j in i downto v'low + 1 loop
        if less(v(j), v(j - 1)) then
          t := v(j); v(j) := v(j - 1); v(j - 1) := t;
        end if;
      end loop;
    end loop;
  end procedure;
end package body;
package int_sorter is new work.sorter generic map (item => integer, less => "<");
package char_sorter is new work.sorter generic map (item => character, less => ">");
use work.int_sorter;
use work.char_sorter;
entity tb is end;
architecture a of tb is
begin
  process
    variable n : int_sorter.items(0 to 4) := (5, 3, 9, 1, 4);
    variable c : char_sorter.items(1 to 4) := ('b', 'd', 'a', 'c');
    variable line : string(1 to 4);
  begin
    int_sorter.sort(n);
    for k in n'range loop report integer'image(n(k)); end loop;
    char_sorter.sort(c);
    for k in c'range loop line(k) := c(k); end loop;
    report line;
    wait;
  end process;
end;
