package queue_pkg is
  generic (type elem_t; DEPTH : positive; function to_str(e : elem_t) return string);
  type queue_t is protected
    procedure put(e : elem_t);
    impure function get return elem_t;
    impure function size return natural;
    impure function full return boolean;
    impure function dump return string;
  end protected;
end package;

package body queue_pkg is
  type queue_t is protected body
    type store_t is array (0 to DEPTH - 1) of elem_t;
    variable store : store_t;
    variable rd, wr, cnt : natural := 0;
    procedure put(e : elem_t) is
    begin
      assert cnt < DEPTH report "queue overflow" severity failure;
      store(wr) := e;
      wr := (wr + 1) mod DEPTH;
      cnt := cnt + 1;
    end procedure;
    impure function get return elem_t is
      variable e : elem_t;
    begin
      assert cnt > 0 report "queue underflow" severity failure;
      e := store(rd);
      rd := (rd + 1) mod DEPTH;
      cnt := cnt - 1;
      return e;
    end function;
    impure function size return natural is begin return cnt; end function;
    impure function full return boolean is begin return cnt = DEPTH; end function;
    impure function dump return string is
      impure function from(i, left : natural) return string is
      begin
        if left = 0 then return ""; end if;
        return to_str(store(i)) & " " & from((i + 1) mod DEPTH, left - 1);
      end function;
    begin
      return "[" & from(rd, cnt) & "]";
    end function;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
package types_pkg is
  type pkt_t is record
    id : natural;
    payload : std_logic_vector(7 downto 0);
  end record;
  function pkt_str(p : pkt_t) return string;
end package;
package body types_pkg is
  function pkt_str(p : pkt_t) return string is
  begin
    return integer'image(p.id) & ":" & to_hstring(p.payload);
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use work.types_pkg.all;
entity tb is end;
architecture a of tb is
  function int_str(i : integer) return string is begin return integer'image(i); end function;
  package int_q is new work.queue_pkg generic map (elem_t => integer, DEPTH => 4, to_str => int_str);
  package pkt_q is new work.queue_pkg generic map (elem_t => pkt_t, DEPTH => 3, to_str => pkt_str);
  shared variable iq : int_q.queue_t;
  shared variable pq : pkt_q.queue_t;
  signal tick : natural := 0;
begin
  writer : process
  begin
    for i in 1 to 6 loop
      if not iq.full then
        iq.put(i * 11);
      end if;
      if not pq.full then
        pq.put((id => i, payload => x"0F" xor (7 downto 0 => to_x01(bit'val(i mod 2)))));
      end if;
      report "w" & integer'image(i) & " iq=" & iq.dump & " pq=" & pq.dump;
      tick <= i;
      wait for 1 ns;
    end loop;
    wait;
  end process;
  reader : process (tick)
    variable p : pkt_t;
  begin
    if tick mod 2 = 0 and tick > 0 then
      report "r iq.get=" & integer'image(iq.get) & " size=" & integer'image(iq.size);
      p := pq.get;
      report "r pq.get=" & pkt_str(p);
    end if;
  end process;
end;
