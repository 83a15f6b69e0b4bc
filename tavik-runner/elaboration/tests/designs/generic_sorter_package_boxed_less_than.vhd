package sorter_pkg is
  generic (
    type element_t;
    function "<"(a, b : element_t) return boolean is <>;
    function to_str(a : element_t) return string
  );
  type array_t is array (natural range <>) of element_t;
  procedure sort(v : inout array_t);
  function sorted(v : array_t) return array_t;
  function is_sorted(v : array_t) return boolean;
  function image(v : array_t) return string;
end package;

package body sorter_pkg is
  procedure sort(v : inout array_t) is
    variable t : element_t;
    variable j : integer;
  begin
    for i in v'low + 1 to v'high loop
      t := v(i);
      j := i - 1;
      while j >= v'low and t < v(j) loop
        v(j + 1) := v(j);
        j := j - 1;
      end loop;
      v(j + 1) := t;
    end loop;
  end procedure;
  function sorted(v : array_t) return array_t is
    variable r : array_t(v'range) := v;
  begin
    sort(r);
    return r;
  end function;
  function is_sorted(v : array_t) return boolean is
  begin
    for i in v'low to v'high - 1 loop
      if v(i + 1) < v(i) then return false; end if;
    end loop;
    return true;
  end function;
  function image(v : array_t) return string is
  begin
    if v'length = 0 then return ""; end if;
    if v'length = 1 then return to_str(v(v'low)); end if;
    return to_str(v(v'low)) & " " & image(v(v'low + 1 to v'high));
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package types_pkg is
  type int_array is array (natural range <>) of integer;
  type real_array is array (natural range <>) of real;
  type u8_array is array (natural range <>) of unsigned(7 downto 0);
  type rec_t is record
    key : integer;
    tag : character;
  end record;
  type rec_array is array (natural range <>) of rec_t;
  function "<"(a, b : rec_t) return boolean;
  function rec_str(r : rec_t) return string;
  function int_str(i : integer) return string;
  function u8_str(u : unsigned(7 downto 0)) return string;
  function real_str(r : real) return string;
end package;
package body types_pkg is
  function "<"(a, b : rec_t) return boolean is
  begin
    return a.key < b.key;
  end function;
  function rec_str(r : rec_t) return string is
  begin
    return integer'image(r.key) & r.tag;
  end function;
  function int_str(i : integer) return string is
  begin
    return integer'image(i);
  end function;
  function u8_str(u : unsigned(7 downto 0)) return string is
  begin
    return to_hstring(u);
  end function;
  function real_str(r : real) return string is
  begin
    return real'image(r);
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.types_pkg.all;
package int_sorter is new work.sorter_pkg generic map (element_t => integer, to_str => int_str);

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.types_pkg.all;
entity tb is end;
architecture sim of tb is
  package u8_sorter is new work.sorter_pkg generic map (element_t => unsigned(7 downto 0), "<" => ieee.numeric_std."<", to_str => u8_str);
  package rec_sorter is new work.sorter_pkg generic map (element_t => rec_t, to_str => rec_str);
  package real_desc is new work.sorter_pkg generic map (element_t => real, "<" => ">", to_str => real_str);
begin
  process
    variable iv : work.int_sorter.array_t(1 to 7) := (5, -3, 9, 0, 9, 2, -8);
    variable uv : u8_sorter.array_t(0 to 3) := (x"7f", x"80", x"01", x"ff");
    variable rv : rec_sorter.array_t(0 to 4) := ((3, 'a'), (1, 'b'), (3, 'c'), (0, 'd'), (1, 'e'));
    variable dv : real_desc.array_t(0 to 2) := (1.5, -2.25, 3.0);
  begin
    report "ints before " & work.int_sorter.image(iv) & " sorted=" & boolean'image(work.int_sorter.is_sorted(iv));
    work.int_sorter.sort(iv);
    report "ints after " & work.int_sorter.image(iv) & " sorted=" & boolean'image(work.int_sorter.is_sorted(iv));
    report "u8 " & u8_sorter.image(u8_sorter.sorted(uv)) & " orig " & u8_sorter.image(uv);
    rec_sorter.sort(rv);
    report "recs (stable) " & rec_sorter.image(rv);
    report "real desc " & real_desc.image(real_desc.sorted(dv));
    report "empty " & boolean'image(work.int_sorter.is_sorted(iv(3 to 2))) & " '" & work.int_sorter.image(iv(3 to 2)) & "'";
    wait;
  end process;
end;
