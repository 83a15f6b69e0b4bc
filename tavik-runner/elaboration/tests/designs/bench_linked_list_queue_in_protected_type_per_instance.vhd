-- A linked-list queue in a protected type, one shared variable per instance of a checker, reported through textio.
-- A generic FIFO model: a linked-list queue inside a protected type, one per instance of a checker,
-- with producers and consumers synchronised by signals, and textio reports.
use std.textio.all;
package queue_pkg is
  type queue_t is protected
    procedure push (v : integer);
    impure function pop return integer;
    impure function size return natural;
    impure function is_empty return boolean;
    procedure clear;
    impure function peak return natural;
  end protected;
end;
package body queue_pkg is
  type queue_t is protected body
    type cell;
    type cell_ptr is access cell;
    type cell is record
      value : integer;
      next_cell : cell_ptr;
    end record;
    variable head, tail : cell_ptr;
    variable n, hi : natural := 0;
    procedure push (v : integer) is
      variable c : cell_ptr := new cell'(v, null);
    begin
      if tail = null then head := c; else tail.next_cell := c; end if;
      tail := c;
      n := n + 1;
      if n > hi then hi := n; end if;
    end;
    impure function pop return integer is
      variable c : cell_ptr := head;
      variable v : integer;
    begin
      assert c /= null report "pop of an empty queue" severity failure;
      v := c.value;
      head := c.next_cell;
      if head = null then tail := null; end if;
      deallocate(c);
      n := n - 1;
      return v;
    end;
    impure function size return natural is begin return n; end;
    impure function is_empty return boolean is begin return head = null; end;
    procedure clear is
      variable v : integer;
    begin
      while head /= null loop v := pop; end loop;
    end;
    impure function peak return natural is begin return hi; end;
  end protected body;
end;

use std.textio.all;
use work.queue_pkg.all;
entity checker is
  generic (tag : string; burst : positive; gap : time);
  port (done : out boolean);
end;
architecture a of checker is
  shared variable q : queue_t;
  signal produced : natural := 0;
  signal finished : boolean := false;
begin
  producer : process
  begin
    for b in 1 to 3 loop
      for i in 1 to burst loop
        q.push(b * 100 + i);
      end loop;
      produced <= produced + burst;
      wait for gap;
    end loop;
    finished <= true;
    wait;
  end process;

  consumer : process
    variable l : line;
    variable sum : integer := 0;
    variable got : natural := 0;
  begin
    wait on produced, finished;
    while not q.is_empty loop
      sum := sum + q.pop;
      got := got + 1;
    end loop;
    if finished and q.is_empty then
      write(l, tag & ": got ");
      write(l, got);
      write(l, string'(" sum "));
      write(l, sum, right, 8);
      write(l, string'(" peak "));
      write(l, q.peak);
      write(l, string'(" at "));
      write(l, now, left, 0, ns);
      writeline(output, l);
      report consumer'instance_name;
      done <= true;
      wait;
    end if;
  end process;
end;

entity tb is end;
architecture top of tb is
  signal d : boolean_vector(1 to 3) := (others => false);
begin
  c1 : entity work.checker generic map ("c1", 2, 5 ns) port map (d(1));
  c2 : entity work.checker generic map ("c2", 5, 3 ns) port map (d(2));
  c3 : entity work.checker generic map (tag => "c3", burst => 1, gap => 7 ns) port map (done => d(3));
  process begin
    wait until d = (1 to 3 => true);
    report "all done at " & time'image(now);
    wait;
  end process;
end;
