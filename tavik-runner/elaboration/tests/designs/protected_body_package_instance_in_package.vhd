package fifo_g is
  generic (depth : positive; type item; empty : item);
  type store is array (0 to depth - 1) of item;
  constant nothing : item := empty;
  function wrap (i : natural) return natural;
end package fifo_g;

package body fifo_g is
  function wrap (i : natural) return natural is
  begin
    return (i + 1) mod depth;
  end function;
end package body fifo_g;

package boards is
  type board is protected
    procedure put (v : integer);
    impure function get return integer;
    impure function size return natural;
  end protected board;
  shared variable shared_board : board;
end package boards;

package body boards is
  type board is protected body
    package ring is new work.fifo_g generic map (depth => 3, item => integer, empty => -1);
    variable cells : ring.store := (others => ring.nothing);
    variable head, tail, count : natural := 0;
    procedure put (v : integer) is
    begin
      cells(tail) := v;
      tail := ring.wrap(tail);
      count := count + 1;
    end procedure;
    impure function get return integer is
      variable v : integer;
    begin
      if count = 0 then
        return ring.nothing;
      end if;
      v := cells(head);
      head := ring.wrap(head);
      count := count - 1;
      return v;
    end function;
    impure function size return natural is
    begin
      return count;
    end function;
  end protected body board;
end package body boards;

use work.boards.all;

entity tb is
end entity tb;

architecture sim of tb is
begin
  process
    type tally is protected
      procedure add (n : natural);
      impure function total return natural;
    end protected tally;
    type tally is protected body
      package scale is new work.fifo_g generic map (depth => 10, item => natural, empty => 0);
      variable sum : natural := 0;
      procedure add (n : natural) is
      begin
        sum := sum + scale.wrap(n);
      end procedure;
      impure function total return natural is
      begin
        return sum;
      end function;
    end protected body tally;
    variable t : tally;
  begin
    for i in 1 to 4 loop
      shared_board.put(i * 10);
    end loop;
    report "size " & integer'image(shared_board.size);
    for i in 1 to 4 loop
      report "got " & integer'image(shared_board.get);
    end loop;
    t.add(9);
    t.add(3);
    report "total " & integer'image(t.total);
    wait;
  end process;
end architecture sim;
