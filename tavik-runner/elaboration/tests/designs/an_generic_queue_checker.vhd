-- A generic queue package of a generic type with a generic default value, and a generic checker package
-- with generic functions, instantiated in a library and in an architecture; records with unconstrained
-- elements, 'SUBTYPE and 'ELEMENT.
library ieee;
use ieee.std_logic_1164.all;

package queue_generic_pkg is
  generic (type element_t; DEFAULT_VALUE : element_t; MAX_DEPTH : positive := 16);
  type storage_t is array (0 to MAX_DEPTH - 1) of element_t;
  type queue_t is protected
    procedure push(v : element_t);
    impure function pop return element_t;
    impure function peek return element_t;
    impure function size return natural;
    procedure clear;
  end protected;
end package;

package body queue_generic_pkg is
  type queue_t is protected body
    variable store : storage_t := (others => DEFAULT_VALUE);
    variable rd, wr, count : natural := 0;
    procedure push(v : element_t) is
    begin
      assert count < MAX_DEPTH report "queue full" severity failure;
      store(wr) := v;
      wr := (wr + 1) mod MAX_DEPTH;
      count := count + 1;
    end procedure;
    impure function pop return element_t is
      variable v : element_t;
    begin
      if count = 0 then
        return DEFAULT_VALUE;
      end if;
      v := store(rd);
      rd := (rd + 1) mod MAX_DEPTH;
      count := count - 1;
      return v;
    end function;
    impure function peek return element_t is
    begin
      return store(rd);
    end function;
    impure function size return natural is
    begin
      return count;
    end function;
    procedure clear is
    begin
      rd := 0; wr := 0; count := 0;
    end procedure;
  end protected body;
end package body;

package checker_generic_pkg is
  generic (
    type element_t;
    function image(v : element_t) return string;
    function same(a, b : element_t) return boolean
  );
  procedure expect(want, got : element_t; variable errors : inout natural);
end package;

package body checker_generic_pkg is
  procedure expect(want, got : element_t; variable errors : inout natural) is
  begin
    if same(got, want) then
      report "ok " & image(got);
    else
      errors := errors + 1;
      report "expected " & image(want) & " got " & image(got) severity warning;
    end if;
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
package types_pkg is
  subtype byte is std_logic_vector(7 downto 0);
  type pixel_t is record
    r, g, b : natural range 0 to 255;
  end record;
  constant BLACK : pixel_t := (0, 0, 0);
  function image(p : pixel_t) return string;
  type frame_t is record
    id : natural;
    data : std_logic_vector;
  end record;
  subtype frame8 is frame_t(data(7 downto 0));
end package;

package body types_pkg is
  function image(p : pixel_t) return string is
  begin
    return "rgb(" & integer'image(p.r) & "," & integer'image(p.g) & "," & integer'image(p.b) & ")";
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.types_pkg.all;

package byte_queue_pkg is new work.queue_generic_pkg generic map (element_t => byte, DEFAULT_VALUE => x"00", MAX_DEPTH => 4);

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package byte_checker_pkg is new work.checker_generic_pkg
  generic map (element_t => work.types_pkg.byte, image => to_hstring, same => std_match);

library ieee;
use ieee.std_logic_1164.all;
use work.types_pkg.all;
entity tb is
end entity;

architecture sim of tb is
  package pixel_queue_pkg is new work.queue_generic_pkg generic map (element_t => pixel_t, DEFAULT_VALUE => BLACK);
  package pixel_checker_pkg is new work.checker_generic_pkg
    generic map (element_t => pixel_t, image => image, same => "=");
  shared variable bq : work.byte_queue_pkg.queue_t;
  shared variable pq : pixel_queue_pkg.queue_t;

  function sum_int(a, b, c : integer) return integer is
  begin
    return a + b + c;
  end function;
  function sum_real(a, b, c : real) return real is
  begin
    return a + b + c;
  end function;
  procedure swap_frames(variable a, b : inout frame8) is
    variable tmp : frame8;
  begin
    tmp := a; a := b; b := tmp;
  end procedure;

  constant masks : std_logic_vector(3 downto 0) := "1010";
begin
  process
    variable errors : natural := 0;
    variable f1 : frame8 := (1, x"AA");
    variable f2 : frame8 := (2, x"55");
    variable e : masks'subtype;
    variable el : masks'element;
    procedure expect_byte(got : byte) is
    begin
      work.byte_checker_pkg.expect(bq.pop, got, errors);
    end procedure;
  begin
    bq.push(x"12");
    bq.push("0011----");
    bq.push(x"FF");
    expect_byte(x"12");
    expect_byte(x"3C");
    expect_byte(x"FE");
    report "byte size " & integer'image(bq.size) & " pop empty " & to_hstring(bq.pop);
    pq.push((1, 2, 3));
    pq.push(BLACK);
    pixel_checker_pkg.expect(pq.pop, (1, 2, 3), errors);
    pixel_checker_pkg.expect(pq.pop, (0, 0, 1), errors);
    report "errors " & integer'image(errors);
    report "sums " & integer'image(sum_int(1, 2, 3)) & " " & real'image(sum_real(0.5, 0.25, 1.0));
    swap_frames(f1, f2);
    report "frames " & integer'image(f1.id) & " " & to_hstring(f1.data) & " " & integer'image(f2.id) & " " & to_hstring(f2.data);
    e := masks;
    el := masks(3);
    for i in e'range loop
      report "mask " & integer'image(i) & " " & std_logic'image(e(i)) & " " & std_logic'image(el);
    end loop;
    wait;
  end process;
end architecture;
