-- Transaction queues and a message logger: access types with incomplete
-- declarations, mutually recursive records, binary files of records and
-- nested generic packages.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

package txn_pkg is
  type txn_kind_t is (READ, WRITE, IDLE, BURST);
  type byte_array_t is array (natural range <>) of std_logic_vector(7 downto 0);
  type byte_array_ptr is access byte_array_t;

  type txn_t;
  type txn_ptr is access txn_t;
  type txn_t is record
    id      : natural;
    kind    : txn_kind_t;
    address : unsigned(31 downto 0);
    payload : byte_array_ptr;
    issued  : time;
    next_t  : txn_ptr;
  end record txn_t;

  type txn_summary_t is record
    id      : natural;
    kind    : txn_kind_t;
    address : integer;
    length  : natural;
  end record txn_summary_t;
  type txn_file_t is file of txn_summary_t;
  type int_file_t is file of integer;

  function image (k : txn_kind_t) return string;
  procedure append_image (variable l : inout line; variable t : in txn_t);
  impure function new_txn (id : natural; kind : txn_kind_t; addr : natural; len : natural := 0) return txn_ptr;
  procedure free_chain (variable head : inout txn_ptr);
  procedure chain_length (variable head : in txn_ptr; n : out natural);
end package txn_pkg;

package body txn_pkg is
  function image (k : txn_kind_t) return string is
  begin
    return txn_kind_t'image(k);
  end function image;

  procedure append_image (variable l : inout line; variable t : in txn_t) is
  begin
    write(l, "#" & integer'image(t.id) & " " & image(t.kind) & " @" & to_hstring(t.address));
    if t.payload /= null then
      write(l, string'(" len="));
      write(l, t.payload'length);
      write(l, string'(" first="));
      hwrite(l, t.payload(0));
    end if;
  end procedure append_image;

  impure function new_txn (id : natural; kind : txn_kind_t; addr : natural; len : natural := 0) return txn_ptr is
    variable p : txn_ptr;
  begin
    p := new txn_t;
    p.id      := id;
    p.kind    := kind;
    p.address := to_unsigned(addr, 32);
    p.issued  := now;
    if len > 0 then
      p.payload := new byte_array_t(0 to len - 1);
      for i in p.payload'range loop
        p.payload(i) := std_logic_vector(to_unsigned((addr + i) mod 256, 8));
      end loop;
    end if;
    return p;
  end function new_txn;

  procedure free_chain (variable head : inout txn_ptr) is
    variable nxt : txn_ptr;
  begin
    while head /= null loop
      nxt := head.next_t;
      if head.payload /= null then
        deallocate(head.payload);
      end if;
      deallocate(head);
      head := nxt;
    end loop;
  end procedure free_chain;

  procedure chain_length (variable head : in txn_ptr; n : out natural) is
    variable p : txn_ptr := head;
    variable k : natural := 0;
  begin
    while p /= null loop
      k := k + 1;
      p := p.next_t;
    end loop;
    n := k;
  end procedure chain_length;
end package body txn_pkg;

-- Queue of any element type, itself generic over a package of helpers.
package queue_generic_pkg is
  generic (type item_t; DEPTH_HINT : positive := 16);
  type queue_t is protected
    procedure put (x : item_t);
    impure function get return item_t;
    impure function peek return item_t;
    impure function size return natural;
  end protected queue_t;
end package queue_generic_pkg;

package body queue_generic_pkg is
  type queue_t is protected body
    type cell_t;
    type cell_ptr is access cell_t;
    type cell_t is record
      value : item_t;
      link  : cell_ptr;
    end record;
    variable first, last : cell_ptr;
    variable n : natural := 0;

    procedure put (x : item_t) is
      variable c : cell_ptr := new cell_t'(x, null);
    begin
      if last = null then
        first := c;
      else
        last.link := c;
      end if;
      last := c;
      n := n + 1;
    end procedure put;

    impure function get return item_t is
      variable c : cell_ptr := first;
      variable v : item_t;
    begin
      assert c /= null report "get from empty queue" severity failure;
      v := c.value;
      first := c.link;
      if first = null then
        last := null;
      end if;
      deallocate(c);
      n := n - 1;
      return v;
    end function get;

    impure function peek return item_t is
    begin
      return first.value;
    end function peek;

    impure function size return natural is
    begin
      return n;
    end function size;
  end protected body queue_t;
end package body queue_generic_pkg;

package queue_user_generic_pkg is
  generic (package q is new work.queue_generic_pkg generic map (<>));
  use q.all;
  procedure drain (variable qv : inout queue_t; count : out natural);
end package queue_user_generic_pkg;

package body queue_user_generic_pkg is
  procedure drain (variable qv : inout queue_t; count : out natural) is
    variable dummy : item_t;
    variable k : natural := 0;
  begin
    while qv.size > 0 loop
      dummy := qv.get;
      k := k + 1;
    end loop;
    count := k;
  end procedure drain;
end package body queue_user_generic_pkg;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;
use work.txn_pkg.all;

entity tb_transactions is
end entity tb_transactions;

architecture sim of tb_transactions is
  package sum_queue_pkg is new work.queue_generic_pkg
    generic map (item_t => txn_summary_t, DEPTH_HINT => 64);
  package sum_drain_pkg is new work.queue_user_generic_pkg
    generic map (q => sum_queue_pkg);
  shared variable summaries : sum_queue_pkg.queue_t;
begin
  process
    variable head, tail, p : txn_ptr;
    variable s    : txn_summary_t;
    variable n    : natural;
    variable l    : line;
    variable iv   : integer;
    file bin_f    : txn_file_t;
    file ints_f   : int_file_t open write_mode is "ints.bin";
  begin
    for i in 0 to 9 loop
      p := new_txn(i, txn_kind_t'val(i mod 4), 16#1000# + 4 * i, len => i mod 3);
      if head = null then
        head := p;
      else
        tail.next_t := p;
      end if;
      tail := p;
      write(ints_f, i * i);
    end loop;
    file_close(ints_f);
    chain_length(head, n);
    report "chain of " & integer'image(n);
    file_open(bin_f, "txns.bin", write_mode);
    p := head;
    while p /= null loop
      s := (p.id, p.kind, to_integer(p.address), 0);
      if p.payload /= null then
        s.length := p.payload.all'length;
      end if;
      write(bin_f, s);
      summaries.put(s);
      writeline(output, l);
      append_image(l, p.all);
      p := p.next_t;
    end loop;
    file_close(bin_f);
    file_open(bin_f, "txns.bin", read_mode);
    while not endfile(bin_f) loop
      read(bin_f, s);
      assert s.kind = summaries.peek.kind;
      s := summaries.get;
    end loop;
    file_close(bin_f);
    summaries.put((id => 99, kind => IDLE, address => 0, length => 0));
    sum_drain_pkg.drain(summaries, n);
    assert n = 1;
    free_chain(head);
    assert head = null;
    wait;
  end process;
end architecture sim;
