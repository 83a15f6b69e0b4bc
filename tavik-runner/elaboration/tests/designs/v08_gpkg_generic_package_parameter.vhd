-- A package whose generic list takes an instance of another generic package, used to build a typed
-- FIFO over a number type; instances in a package, an architecture and a block.
package num_gpkg is
  generic (
    type num_t;
    zero : num_t;
    function add(a, b : num_t) return num_t;
    function img(a : num_t) return string);
  function sum3(a, b, c : num_t) return num_t;
end package;

package body num_gpkg is
  function sum3(a, b, c : num_t) return num_t is
  begin
    return add(add(a, b), c);
  end function;
end package body;

package fifo_gpkg is
  generic (
    depth : positive;
    package num is new work.num_gpkg generic map (<>));
  use num.all;
  type store_t is array (0 to depth - 1) of num_t;
  type fifo_t is record
    data : store_t;
    count : natural;
  end record;
  procedure push(f : inout fifo_t; x : num_t);
  function total(f : fifo_t) return num_t;
  function describe(f : fifo_t) return string;
end package;

package body fifo_gpkg is
  procedure push(f : inout fifo_t; x : num_t) is
  begin
    assert f.count < depth report "fifo full at " & img(x) severity error;
    if f.count < depth then
      f.data(f.count) := x;
      f.count := f.count + 1;
    end if;
  end procedure;

  function total(f : fifo_t) return num_t is
    variable acc : num_t := zero;
  begin
    for i in 0 to f.count - 1 loop
      acc := add(acc, f.data(i));
    end loop;
    return acc;
  end function;

  function describe(f : fifo_t) return string is
  begin
    return integer'image(f.count) & "/" & integer'image(depth) & " total " & img(total(f));
  end function;
end package body;

package real_img is
  function img(x : real) return string;
end package;

package body real_img is
  function img(x : real) return string is
  begin
    return real'image(x);
  end function;
end package body;

use work.real_img.all;
package real_num is new work.num_gpkg generic map (num_t => real, zero => 0.0, add => "+", img => img);

package real_fifo is new work.fifo_gpkg generic map (depth => 3, num => work.real_num);

use work.real_img.all;
entity tb is
end entity;

architecture sim of tb is
  function int_img(x : integer) return string is
  begin
    return "#" & integer'image(x);
  end function;
  package int_num is new work.num_gpkg generic map (num_t => integer, zero => 0, add => "+", img => int_img);
  package int_fifo is new work.fifo_gpkg generic map (depth => 4, num => int_num);
begin
  process
    variable fi : int_fifo.fifo_t := (data => (others => 0), count => 0);
    variable fr : work.real_fifo.fifo_t;
  begin
    fr.count := 0;
    for i in 1 to 5 loop
      int_fifo.push(fi, i * i);
    end loop;
    report "int " & int_fifo.describe(fi);
    report "sum3 " & int_img(int_num.sum3(1, 20, 300));
    work.real_fifo.push(fr, 1.5);
    work.real_fifo.push(fr, 2.25);
    report "real " & work.real_fifo.describe(fr);
    report "real sum3 " & img(work.real_num.sum3(0.5, 0.25, 0.125));
    wait;
  end process;

  blk : block
    package small_fifo is new work.fifo_gpkg generic map (depth => 1, num => int_num);
  begin
    process
      variable f : small_fifo.fifo_t;
    begin
      f.count := 0;
      small_fifo.push(f, 9);
      report "small " & small_fifo.describe(f);
      wait;
    end process;
  end block;
end architecture;
