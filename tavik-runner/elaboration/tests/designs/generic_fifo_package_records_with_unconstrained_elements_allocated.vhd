-- A generic FIFO package holding access values of a record type with unconstrained vector elements: each
-- pushed packet keeps its own lengths through allocation and pop.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package fifo_gpkg is
  generic (type elem_t; function image(x : elem_t) return string);
  type fifo_pt is protected
    procedure push(x : elem_t);
    impure function pop return elem_t;
    impure function empty return boolean;
  end protected;
end package;
package body fifo_gpkg is
  type fifo_pt is protected body
    type ptr_t is access elem_t;
    type node_t;
    type node_ptr is access node_t;
    type node_t is record
      v : ptr_t;
      nxt : node_ptr;
    end record;
    variable hd, tl : node_ptr;
    procedure push(x : elem_t) is
      variable n : node_ptr := new node_t'(new elem_t'(x), null);
    begin
      report "push " & image(n.v.all);
      if tl = null then hd := n; else tl.nxt := n; end if;
      tl := n;
    end procedure;
    impure function pop return elem_t is
      variable n : node_ptr := hd;
    begin
      hd := hd.nxt;
      if hd = null then tl := null; end if;
      return n.v.all;
    end function;
    impure function empty return boolean is
    begin
      return hd = null;
    end function;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package pkt_pkg is
  type pkt_t is record
    id : natural;
    payload : std_logic_vector;
    crc : unsigned;
  end record;
  function pkt_image(p : pkt_t) return string;
  function make(id : natural; n : positive) return pkt_t;
  package pkt_fifo is new work.fifo_gpkg generic map (elem_t => pkt_t, image => pkt_image);
end package;
package body pkt_pkg is
  function pkt_image(p : pkt_t) return string is
  begin
    return "#" & to_string(p.id) & " len=" & to_string(p.payload'length) & " " & to_hstring(p.payload)
      & " crc=" & to_hstring(p.crc);
  end function;
  function make(id : natural; n : positive) return pkt_t is
    variable d : std_logic_vector(4 * n - 1 downto 0);
    variable c : unsigned(3 downto 0) := x"0";
  begin
    for i in 0 to n - 1 loop
      d(4 * i + 3 downto 4 * i) := std_logic_vector(to_unsigned((id + i) mod 16, 4));
      c := c xor unsigned(d(4 * i + 3 downto 4 * i));
    end loop;
    return (id => id, payload => d, crc => c);
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.pkt_pkg.all;
entity tb is end entity;
architecture sim of tb is
  shared variable q : pkt_fifo.fifo_pt;
begin
  process
    variable n : natural := 0;
  begin
    for i in 1 to 4 loop
      q.push(make(i, i + 1));
    end loop;
    while not q.empty loop
      report "pop " & pkt_image(q.pop);
      n := n + 1;
    end loop;
    report "popped " & to_string(n);
    wait;
  end process;
end architecture;
