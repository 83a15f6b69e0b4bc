-- A generic package whose generic subprogram defaults to `<>`, instantiated in a design entity that has a
-- generic subprogram of that name, itself defaulted: each instance of the entity takes the subprogram
-- visible where it is instantiated, also in the instances after the first, which get copies of the package.
package sorting is
  generic (type t; function "<"(a, b : t) return boolean is <>; function image(x : t) return string);
  type list is array (natural range <>) of t;
  procedure sort(variable items : inout list);
  function text(items : list) return string;
end package;

package body sorting is
  procedure sort(variable items : inout list) is
    variable held : t;
  begin
    for i in items'low to items'high - 1 loop
      for j in items'low to items'high - 1 - (i - items'low) loop
        if items(j + 1) < items(j) then
          held := items(j);
          items(j) := items(j + 1);
          items(j + 1) := held;
        end if;
      end loop;
    end loop;
  end procedure;

  function text(items : list) return string is
  begin
    if items'length = 0 then
      return "";
    end if;
    return image(items(items'low)) & " " & text(items(items'low + 1 to items'high));
  end function;
end package body;

entity sorter is
  generic (type element; function "<"(a, b : element) return boolean is <>;
           function image(x : element) return string; first, second, third : element);
end entity;

architecture rtl of sorter is
  package sorted is new work.sorting generic map (t => element, image => image);
begin
  process
    variable items : sorted.list(0 to 2) := (first, second, third);
  begin
    sorted.sort(items);
    report sorted.text(items);
    wait;
  end process;
end architecture;

package by_size is
  type size is (small, medium, large);
  -- Sorts the largest first.
  function "<"(a, b : size) return boolean;
end package;

package body by_size is
  function "<"(a, b : size) return boolean is
  begin
    return size'pos(a) > size'pos(b);
  end function;
end package body;

use work.by_size.all;

entity tb is
end entity;

architecture sim of tb is
  package integers is new work.sorting generic map (t => integer, image => integer'image);
begin
  ints : entity work.sorter generic map (element => integer, image => integer'image,
                                         first => 3, second => -1, third => 2);
  chars : entity work.sorter generic map (element => character, image => character'image,
                                          first => 'z', second => 'a', third => 'm');
  sizes : entity work.sorter generic map (element => size, image => size'image,
                                          first => medium, second => small, third => large);
  process
    variable items : integers.list(1 to 4) := (4, -7, 9, 0);
  begin
    integers.sort(items);
    report integers.text(items);
    wait;
  end process;
end architecture;
