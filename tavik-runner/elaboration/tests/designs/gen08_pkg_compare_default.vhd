package sorter_gp is
  generic (type t; function "<" (a, b : t) return boolean is <>; function img (x : t) return string);
  type arr_t is array (natural range <>) of t;
  procedure sort (a : inout arr_t);
  function show (a : arr_t) return string;
end package;
package body sorter_gp is
  procedure sort (a : inout arr_t) is
    variable tmp : t;
  begin
    for i in a'range loop
      for j in a'range loop
        if j < a'right and a(j + 1) < a(j) then
          tmp := a(j); a(j) := a(j + 1); a(j + 1) := tmp;
        end if;
      end loop;
    end loop;
  end procedure;
  function show (a : arr_t) return string is
  begin
    if a'length = 0 then return ""; end if;
    if a'length = 1 then return img(a(a'left)); end if;
    return img(a(a'left)) & "," & show(a(a'left + 1 to a'right));
  end function;
end package body;

package int_sorter is new work.sorter_gp generic map (t => integer, img => integer'image);

entity tb is end entity;
use work.int_sorter.all;
architecture a of tb is
  function rev_lt (a, b : integer) return boolean is begin return a > b; end function;
  package rev_sorter is new work.sorter_gp generic map (t => integer, "<" => rev_lt, img => integer'image);
begin
  process
    variable v : work.int_sorter.arr_t(0 to 4) := (3, -1, 7, 0, 2);
    variable w : rev_sorter.arr_t(0 to 4) := (3, -1, 7, 0, 2);
  begin
    sort(v);
    rev_sorter.sort(w);
    report "asc " & show(v);
    report "desc " & rev_sorter.show(w);
    assert show(v) = "-1,0,2,3,7" severity failure;
    assert rev_sorter.show(w) = "7,3,2,0,-1" severity failure;
    wait;
  end process;
end architecture;
