library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package mailbox_pkg is
  type transaction_t is record
    id   : natural;
    addr : unsigned(7 downto 0);
    data : std_logic_vector(15 downto 0);
  end record;
  type mailbox_t is protected
    procedure put(t : transaction_t);
    impure function get return transaction_t;
    impure function count return natural;
  end protected;
end package;

package body mailbox_pkg is
  type mailbox_t is protected body
    type item_t;
    type item_ptr is access item_t;
    type item_t is record
      t : transaction_t;
      nxt : item_ptr;
    end record;
    variable first, last : item_ptr;
    variable n : natural := 0;
    procedure put(t : transaction_t) is
      variable p : item_ptr := new item_t;
    begin
      p.t := t;
      if last = null then first := p; else last.nxt := p; end if;
      last := p;
      n := n + 1;
    end procedure;
    impure function get return transaction_t is
      variable p : item_ptr := first;
      variable t : transaction_t;
    begin
      t := p.t;
      first := p.nxt;
      if first = null then last := null; end if;
      deallocate(p);
      n := n - 1;
      return t;
    end function;
    impure function count return natural is begin return n; end function;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.mailbox_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  shared variable mbox : mailbox_t;
  signal notify : boolean := false;
  signal producer_done : boolean := false;
  signal consumed : natural := 0;
begin
  producer : process
    variable t : transaction_t;
  begin
    for burst in 1 to 3 loop
      for i in 1 to burst + 1 loop
        t := (id => burst * 10 + i, addr => to_unsigned(burst * 16 + i, 8), data => std_logic_vector(to_unsigned(burst * 4096 + i * 17, 16)));
        mbox.put(t);
      end loop;
      notify <= not notify;
      wait for 15 ns;
    end loop;
    producer_done <= true;
    wait;
  end process;

  consumer : process
    variable t : transaction_t;
    variable n : natural := 0;
  begin
    loop
      wait on notify, producer_done;
      exit when producer_done and mbox.count = 0;
      report "woken with " & integer'image(mbox.count) & " queued at " & time'image(now);
      while mbox.count > 0 loop
        t := mbox.get;
        n := n + 1;
        report "  id " & integer'image(t.id) & " addr " & to_hstring(t.addr) & " data " & to_hstring(t.data);
        wait for 2 ns;
      end loop;
      consumed <= n;
    end loop;
    report "consumer saw " & integer'image(n) & " transactions, producer done at " & time'image(now);
    assert n = 9 report "lost transactions" severity error;
    wait;
  end process;
end architecture;
