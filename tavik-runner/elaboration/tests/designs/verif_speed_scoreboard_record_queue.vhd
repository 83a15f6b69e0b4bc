library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
  generic (N : integer := 2000; ROUNDS : integer := 4);
end entity;

architecture bench of tb is
  type txn_t is record
    id   : natural;
    addr : std_logic_vector(15 downto 0);
    data : std_logic_vector(31 downto 0);
    last : boolean;
  end record;

  type scoreboard_t is protected
    procedure push(t : txn_t);
    procedure check(t : txn_t);
    impure function pending return natural;
    impure function matches return natural;
    impure function mismatches return natural;
  end protected;

  type scoreboard_t is protected body
    type node_t;
    type node_ptr is access node_t;
    type node_t is record
      item : txn_t;
      next_node : node_ptr;
    end record;
    variable head, tail : node_ptr := null;
    variable count : natural := 0;
    variable n_ok, n_bad : natural := 0;

    procedure push(t : txn_t) is
      variable nd : node_ptr;
    begin
      nd := new node_t'(item => t, next_node => null);
      if tail = null then
        head := nd;
      else
        tail.next_node := nd;
      end if;
      tail := nd;
      count := count + 1;
    end procedure;

    procedure check(t : txn_t) is
      variable nd : node_ptr;
      variable e : txn_t;
    begin
      assert head /= null report "scoreboard empty" severity failure;
      nd := head;
      e := nd.item;
      head := nd.next_node;
      if head = null then
        tail := null;
      end if;
      deallocate(nd);
      count := count - 1;
      if e.addr = t.addr and e.data = t.data and e.last = t.last then
        n_ok := n_ok + 1;
      else
        n_bad := n_bad + 1;
      end if;
    end procedure;

    impure function pending return natural is begin return count; end function;
    impure function matches return natural is begin return n_ok; end function;
    impure function mismatches return natural is begin return n_bad; end function;
  end protected body;

  shared variable sb : scoreboard_t;
begin
  process
    variable t : txn_t;
    variable seed, saved : natural := 1;
  begin
    for r in 1 to ROUNDS loop
      saved := seed;
      for i in 0 to N - 1 loop
        seed := (seed * 75 + 74) mod 65537;
        t.id := i;
        t.addr := std_logic_vector(to_unsigned(seed mod 65536, 16));
        t.data := std_logic_vector(to_unsigned(i mod 65536, 16)) & t.addr xor x"5a5a5a5a";
        t.last := (i mod 16) = 15;
        sb.push(t);
      end loop;
      seed := saved;
      for i in 0 to N - 1 loop
        seed := (seed * 75 + 74) mod 65537;
        t.id := i;
        t.addr := std_logic_vector(to_unsigned(seed mod 65536, 16));
        t.data := std_logic_vector(to_unsigned(i mod 65536, 16)) & t.addr xor x"5a5a5a5a";
        if i mod 997 = 500 then
          t.data(3) := not t.data(3);
        end if;
        t.last := (i mod 16) = 15;
        sb.check(t);
      end loop;
    end loop;
    report "scoreboard ok=" & integer'image(sb.matches) & " bad=" & integer'image(sb.mismatches)
      & " pending=" & integer'image(sb.pending);
    wait;
  end process;
end architecture;
