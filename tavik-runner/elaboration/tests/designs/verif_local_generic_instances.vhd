library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package fifo_gpkg is
  generic (type elem_t; CAPACITY : positive; DFLT : elem_t);
  type fifo_t is protected
    procedure put(x : elem_t; ok : out boolean);
    procedure get(x : out elem_t; ok : out boolean);
    impure function count return natural;
    impure function peek(i : natural) return elem_t;
  end protected;
end package;
package body fifo_gpkg is
  type fifo_t is protected body
    type store_t is array (0 to CAPACITY - 1) of elem_t;
    variable store : store_t := (others => DFLT);
    variable rd, n : natural := 0;
    procedure put(x : elem_t; ok : out boolean) is
    begin
      ok := n < CAPACITY;
      if n < CAPACITY then
        store((rd + n) mod CAPACITY) := x;
        n := n + 1;
      end if;
    end procedure;
    procedure get(x : out elem_t; ok : out boolean) is
    begin
      ok := n > 0;
      x := DFLT;
      if n > 0 then
        x := store(rd);
        rd := (rd + 1) mod CAPACITY;
        n := n - 1;
      end if;
    end procedure;
    impure function count return natural is begin return n; end function;
    impure function peek(i : natural) return elem_t is
    begin
      if i >= n then return DFLT; end if;
      return store((rd + i) mod CAPACITY);
    end function;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is end entity;
architecture sim of tb is
  subtype byte_t is std_logic_vector(7 downto 0);
  type pkt_t is record
    id : natural;
    payload : byte_t;
  end record;
  package byte_fifo is new work.fifo_gpkg generic map (elem_t => byte_t, CAPACITY => 3, DFLT => x"00");
  package pkt_fifo is new work.fifo_gpkg generic map (elem_t => pkt_t, CAPACITY => 4, DFLT => (0, x"FF"));
  shared variable bq : byte_fifo.fifo_t;
  shared variable pq : pkt_fifo.fifo_t;
  signal tick : natural := 0;
begin
  tick <= tick + 1 after 3 ns when tick < 6;
  producer : process (tick)
    variable ok : boolean;
  begin
    bq.put(std_logic_vector(to_unsigned(tick * 16 + tick, 8)), ok);
    pq.put((tick, std_logic_vector(to_unsigned(255 - tick, 8))), ok);
    report "put " & integer'image(tick) & " ok " & boolean'image(ok) & " counts " & integer'image(bq.count) & "/" & integer'image(pq.count);
  end process;
  consumer : process
    function twice generic (type t; function op(a, b : t) return t) parameter (x : t) return t is
    begin
      return op(x, x);
    end function;
    function twice_int is new twice generic map (t => integer, op => "+");
    function twice_byte is new twice generic map (t => byte_t, op => "xor");
    variable b : byte_t;
    variable p : pkt_t;
    variable ok : boolean := true;
  begin
    wait for 10 ns;
    report "peek " & to_hstring(bq.peek(0)) & " " & to_hstring(bq.peek(5)) & " pkt " & integer'image(pq.peek(1).id);
    while ok loop
      bq.get(b, ok);
      if ok then report "byte " & to_hstring(b) & " twice " & to_hstring(twice_byte(b)); end if;
    end loop;
    loop
      pq.get(p, ok);
      exit when not ok;
      report "pkt " & integer'image(p.id) & " " & to_hstring(p.payload) & " twice id " & integer'image(twice_int(p.id));
    end loop;
    report "last get gives default " & integer'image(p.id) & " " & to_hstring(p.payload);
    wait;
  end process;
end architecture;
