-- Objects declared with the 'SUBTYPE of slices: by a range, by a subtype name, in a function.
package p is
  type arr is array (natural range <>) of integer;
  constant k : arr(0 to 9) := (0, 1, 2, 3, 4, 5, 6, 7, 8, 9);
  subtype mid_t is natural range 3 to 5;
end package;
use work.p.all;
entity tb is end;
architecture a of tb is
  function firsts(x : arr) return integer is
    variable v : x(x'low to x'low + 1)'subtype;
  begin
    v := x(x'low to x'low + 1);
    return v'length * 100 + v(v'left) * 10 + v(v'right);
  end function;
  signal s : k(mid_t)'subtype;
begin
  process
    variable q : k(2 to 4)'subtype := k(2 to 4)'subtype'(7, 8, 9);
  begin
    report integer'image(s'left) & " " & integer'image(s'right) & " " & integer'image(s'length);
    report integer'image(q'left) & " " & integer'image(q(3)) & " " & integer'image(q'length);
    report integer'image(firsts(k(4 to 8)));
    for i in k(6 to 7)'subtype'range loop
      report integer'image(i);
    end loop;
    report integer'image(k(1 to 3)'subtype'high);
    wait;
  end process;
end;
