package sorter_g is
  generic (
    type elem_t;
    function "<"(l, r : elem_t) return boolean is <>;
    function to_s(e : elem_t) return string;
    size : positive := 4);
  type arr_t is array (0 to size - 1) of elem_t;
  procedure sort(variable a : inout arr_t);
  impure function image(a : arr_t) return string;
end package;
package body sorter_g is
  procedure sort(variable a : inout arr_t) is
    variable t : elem_t;
  begin
    for i in a'range loop
      for j in a'low to a'high - 1 - i loop
        if a(j + 1) < a(j) then
          t := a(j); a(j) := a(j + 1); a(j + 1) := t;
        end if;
      end loop;
    end loop;
  end procedure;
  impure function image(a : arr_t) return string is
    variable n : natural := 0;
    impure function rest(i : natural) return string is
    begin
      if i > a'high then return ""; end if;
      n := n + 1;
      return "," & to_s(a(i)) & rest(i + 1);
    end function;
  begin
    return to_s(a(a'low)) & rest(a'low + 1);
  end function;
end package body;

package int_sorter is new work.sorter_g generic map (elem_t => integer, to_s => integer'image, size => 5);

entity tb is end;
architecture a of tb is
  type rec is record key : integer; name : character; end record;
  function "<"(l, r : rec) return boolean is begin return l.key < r.key; end;
  function rec_s(r : rec) return string is begin return integer'image(r.key) & r.name; end;
  package rec_sorter is new work.sorter_g generic map (elem_t => rec, to_s => rec_s, size => 3);
  function gt(l, r : integer) return boolean is begin return l > r; end;
  package desc_sorter is new work.sorter_g generic map (elem_t => integer, "<" => gt, to_s => integer'image);
  function twice generic (type t; function "+"(a, b : t) return t is <>) parameter (x : t) return t is
  begin
    return x + x;
  end function;
  function twice_i is new twice generic map (t => integer);
  function twice_r is new twice generic map (t => real);
begin
  process
    variable ia : work.int_sorter.arr_t := (5, -1, 3, 3, 0);
    variable ra : rec_sorter.arr_t := ((3, 'c'), (1, 'a'), (2, 'b'));
    variable da : desc_sorter.arr_t := (1, 4, 2, 3);
  begin
    work.int_sorter.sort(ia);
    rec_sorter.sort(ra);
    desc_sorter.sort(da);
    report work.int_sorter.image(ia);
    report rec_sorter.image(ra);
    report desc_sorter.image(da);
    report integer'image(twice_i(21)) & " " & real'image(twice_r(1.25));
    wait;
  end process;
end;
