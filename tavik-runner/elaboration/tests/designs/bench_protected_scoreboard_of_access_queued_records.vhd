library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package txn_pkg is
  type kind_t is (rd, wr, idle);
  type txn_t is record
    kind : kind_t;
    addr : unsigned(15 downto 0);
    data : std_logic_vector(31 downto 0);
    tag  : natural;
  end record;
  type txn_ptr is access txn_t;

  type queue_t is protected
    procedure push(t : txn_t);
    impure function pop return txn_t;
    impure function size return natural;
  end protected;

  type scoreboard_t is protected
    procedure expect(t : txn_t);
    procedure observe(t : txn_t);
    impure function matched return natural;
    impure function mismatched return natural;
    impure function pending return natural;
  end protected;
end package;

package body txn_pkg is
  type queue_t is protected body
    type node_t;
    type node_ptr is access node_t;
    type node_t is record
      item : txn_ptr;
      nxt  : node_ptr;
    end record;
    variable head, tail : node_ptr := null;
    variable count : natural := 0;

    procedure push(t : txn_t) is
      variable n : node_ptr;
    begin
      n := new node_t'(item => new txn_t'(t), nxt => null);
      if tail = null then
        head := n;
      else
        tail.nxt := n;
      end if;
      tail := n;
      count := count + 1;
    end procedure;

    impure function pop return txn_t is
      variable n : node_ptr := head;
      variable t : txn_t;
    begin
      assert n /= null report "pop from an empty queue" severity failure;
      t := n.item.all;
      head := n.nxt;
      if head = null then
        tail := null;
      end if;
      deallocate(n.item);
      deallocate(n);
      count := count - 1;
      return t;
    end function;

    impure function size return natural is
    begin
      return count;
    end function;
  end protected body;

  type scoreboard_t is protected body
    variable q : queue_t;
    variable n_ok, n_bad : natural := 0;

    procedure expect(t : txn_t) is
    begin
      q.push(t);
    end procedure;

    procedure observe(t : txn_t) is
      variable e : txn_t;
    begin
      if q.size = 0 then
        n_bad := n_bad + 1;
        return;
      end if;
      e := q.pop;
      if e = t then
        n_ok := n_ok + 1;
      else
        n_bad := n_bad + 1;
        if n_bad <= 3 then
          report "mismatch at tag " & integer'image(t.tag) & ": expected " & to_hstring(e.data) &
            " got " & to_hstring(t.data) severity warning;
        end if;
      end if;
    end procedure;

    impure function matched return natural is
    begin
      return n_ok;
    end function;

    impure function mismatched return natural is
    begin
      return n_bad;
    end function;

    impure function pending return natural is
    begin
      return q.size;
    end function;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.txn_pkg.all;

entity tb is
  generic (N : natural := 2000);
end entity;

architecture sim of tb is
  shared variable sb : scoreboard_t;

  function make(i : natural) return txn_t is
    variable t : txn_t;
  begin
    t.tag := i;
    t.addr := to_unsigned(((i mod 65536) * 37) mod 65536, 16);
    t.data := std_logic_vector(to_unsigned(((i mod 65536) * 7919) mod 65536, 16)) &
              std_logic_vector(to_unsigned(i mod 65536, 16));
    if i mod 3 = 0 then
      t.kind := rd;
    elsif i mod 3 = 1 then
      t.kind := wr;
    else
      t.kind := idle;
    end if;
    return t;
  end function;
begin
  process
    variable t : txn_t;
    variable burst : natural;
    variable i : natural := 0;
  begin
    while i < N loop
      burst := i mod 5 + 1;
      for b in 1 to burst loop
        sb.expect(make(i + b));
      end loop;
      for b in 1 to burst loop
        t := make(i + b);
        if (i + b) mod 997 = 0 then
          t.data(0) := not t.data(0);
        end if;
        sb.observe(t);
      end loop;
      i := i + burst;
    end loop;
    report "matched " & integer'image(sb.matched) & " mismatched " & integer'image(sb.mismatched) &
      " pending " & integer'image(sb.pending);
    wait;
  end process;
end architecture;
