package fifo_g is
  generic (type elem; depth : positive; function img(e : elem) return string);
  type store_t is array (0 to depth - 1) of elem;
  type fifo_t is record
    data : store_t;
    rd, wr, count : natural;
  end record;
  procedure push(variable f : inout fifo_t; e : elem);
  procedure pop(variable f : inout fifo_t; e : out elem);
  function is_empty(f : fifo_t) return boolean;
  function is_full(f : fifo_t) return boolean;
  function dump(f : fifo_t) return string;
end package;
package body fifo_g is
  procedure push(variable f : inout fifo_t; e : elem) is
  begin
    assert not is_full(f) report "push on full fifo" severity failure;
    f.data(f.wr) := e;
    f.wr := (f.wr + 1) mod depth;
    f.count := f.count + 1;
  end procedure;
  procedure pop(variable f : inout fifo_t; e : out elem) is
  begin
    assert not is_empty(f) report "pop on empty fifo" severity failure;
    e := f.data(f.rd);
    f.rd := (f.rd + 1) mod depth;
    f.count := f.count - 1;
  end procedure;
  function is_empty(f : fifo_t) return boolean is begin return f.count = 0; end function;
  function is_full(f : fifo_t) return boolean is begin return f.count = depth; end function;
  function dump(f : fifo_t) return string is
    variable idx : natural := f.rd;
    function rec(i : natural; n : natural) return string is
    begin
      if n = 0 then return ""; end if;
      return img(f.data(i)) & " " & rec((i + 1) mod depth, n - 1);
    end function;
  begin
    return "[" & rec(idx, f.count) & "]";
  end function;
end package body;

package txn_pkg is
  type txn is record
    addr : natural;
    data : bit_vector(7 downto 0);
    wr : boolean;
  end record;
  function img(t : txn) return string;
end package;
package body txn_pkg is
  function img(t : txn) return string is
  begin
    return "{" & integer'image(t.addr) & ":" & to_hstring(t.data) & ":" & boolean'image(t.wr) & "}";
  end function;
end package body;

use work.txn_pkg.all;
package txn_fifo is new work.fifo_g generic map (elem => txn, depth => 4, img => img);

entity tb is end entity;
use work.txn_pkg.all;
use work.txn_fifo.all;
architecture a of tb is
begin
  process
    variable f : fifo_t;
    variable t : txn;
    variable b : bit_vector(7 downto 0) := x"0F";
  begin
    f.rd := 0; f.wr := 0; f.count := 0;
    for i in 1 to 4 loop
      b := b(6 downto 0) & b(7);
      push(f, (addr => i * 16, data => b, wr => i mod 2 = 0));
    end loop;
    report "full=" & boolean'image(is_full(f)) & " " & dump(f);
    pop(f, t);
    report "popped " & img(t);
    pop(f, t);
    push(f, (addr => 99, data => x"EE", wr => true));
    report "after " & dump(f) & " count=" & integer'image(f.count);
    while not is_empty(f) loop pop(f, t); end loop;
    report "empty=" & boolean'image(is_empty(f)) & " last=" & img(t);
    pop(f, t);
    report "not reached";
    wait;
  end process;
end architecture;
