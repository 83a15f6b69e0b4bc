-- A generic FIFO of access-linked nodes in a protected type, instantiated for integer, a record and a byte
-- vector; popping the empty integer FIFO ends the run.
library ieee;
use ieee.std_logic_1164.all;

package fifo_gen is
  generic (type elem_t; function to_str (v : elem_t) return string);
  type node_t;
  type node_ptr is access node_t;
  type node_t is record
    value : elem_t;
    next_node : node_ptr;
  end record;
  type fifo_t is protected
    procedure push (v : elem_t);
    impure function pop return elem_t;
    impure function size return natural;
    impure function image return string;
  end protected;
end package;

package body fifo_gen is
  type fifo_t is protected body
    variable head, tail : node_ptr;
    variable count : natural := 0;
    procedure push (v : elem_t) is
      variable n : node_ptr := new node_t'(v, null);
    begin
      if tail = null then
        head := n;
      else
        tail.next_node := n;
      end if;
      tail := n;
      count := count + 1;
    end procedure;
    impure function pop return elem_t is
      variable n : node_ptr := head;
      variable v : elem_t;
    begin
      assert n /= null report "pop from an empty fifo" severity failure;
      v := n.value;
      head := n.next_node;
      if head = null then
        tail := null;
      end if;
      deallocate(n);
      count := count - 1;
      return v;
    end function;
    impure function size return natural is
    begin
      return count;
    end function;
    impure function image return string is
      variable n : node_ptr := head;
      variable l : std.textio.line;
    begin
      std.textio.write(l, string'("["));
      while n /= null loop
        std.textio.write(l, to_str(n.value));
        if n.next_node /= null then
          std.textio.write(l, string'(","));
        end if;
        n := n.next_node;
      end loop;
      std.textio.write(l, string'("]"));
      return l.all;
    end function;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
package types_pkg is
  type pixel_t is record
    x, y : integer;
    c : std_logic_vector(3 downto 0);
  end record;
  function pixel_str (p : pixel_t) return string;
  function int_str (i : integer) return string;
  function slv_str (s : std_logic_vector) return string;
end package;
package body types_pkg is
  function pixel_str (p : pixel_t) return string is
  begin
    return "(" & integer'image(p.x) & " " & integer'image(p.y) & " " & to_string(p.c) & ")";
  end function;
  function int_str (i : integer) return string is
  begin
    return integer'image(i);
  end function;
  function slv_str (s : std_logic_vector) return string is
  begin
    return to_hstring(s);
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use work.types_pkg.all; use ieee.numeric_std.all;
package int_fifo is new work.fifo_gen generic map (elem_t => integer, to_str => int_str);

library ieee;
use ieee.std_logic_1164.all;
use work.types_pkg.all; use ieee.numeric_std.all;
package pixel_fifo is new work.fifo_gen generic map (elem_t => pixel_t, to_str => pixel_str);

library ieee;
use ieee.std_logic_1164.all;
use work.types_pkg.all; use ieee.numeric_std.all;
entity tb is end;
architecture sim of tb is
  subtype byte_t is std_logic_vector(7 downto 0);
  package byte_fifo is new work.fifo_gen generic map (elem_t => byte_t, to_str => slv_str);
  shared variable ints : work.int_fifo.fifo_t;
  shared variable pixels : work.pixel_fifo.fifo_t;
  shared variable bytes : byte_fifo.fifo_t;
begin
  process
    variable p : pixel_t;
    variable b : byte_t;
    variable sum : integer := 0;
  begin
    for i in 1 to 5 loop
      ints.push(i * i);
      bytes.push(std_logic_vector(to_unsigned(i * 17, 8)));
    end loop;
    pixels.push((1, 2, "1010"));
    pixels.push((x => -3, y => 4, c => "01ZX"));
    report "ints " & ints.image & " size " & integer'image(ints.size);
    report "bytes " & bytes.image;
    report "pixels " & pixels.image;
    while ints.size > 0 loop
      sum := sum + ints.pop;
    end loop;
    report "sum " & integer'image(sum);
    p := pixels.pop;
    report "first pixel " & pixel_str(p);
    b := bytes.pop;
    b := bytes.pop;
    report "second byte " & to_string(b) & " left " & bytes.image;
    report "pixels left " & pixels.image & " " & integer'image(pixels.size);
    sum := ints.pop;
    wait;
  end process;
end;
