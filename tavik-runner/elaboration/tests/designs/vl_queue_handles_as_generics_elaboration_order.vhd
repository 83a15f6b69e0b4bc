-- Queue handles allocated while the design is elaborated, passed to instances as record generics.
package q_pkg is
  type queue_t is record
    id : natural;
  end record;
  type pool_t is protected
    impure function alloc return natural;
    procedure put(id : natural; v : integer);
    impure function take(id : natural) return integer;
    impure function count return natural;
  end protected;
  shared variable pool : pool_t;
  impure function new_queue return queue_t;
end package;
package body q_pkg is
  type pool_t is protected body
    variable data : integer_vector(0 to 127);
    variable fill : integer_vector(0 to 15) := (others => 0);
    variable n : natural := 0;
    impure function alloc return natural is
    begin
      n := n + 1;
      return n - 1;
    end function;
    procedure put(id : natural; v : integer) is
    begin
      data(id * 8 + fill(id)) := v;
      fill(id) := fill(id) + 1;
    end procedure;
    impure function take(id : natural) return integer is
    begin
      fill(id) := fill(id) - 1;
      return data(id * 8 + fill(id));
    end function;
    impure function count return natural is
    begin
      return n;
    end function;
  end protected body;
  impure function new_queue return queue_t is
  begin
    return (id => pool.alloc);
  end function;
end package body;

use work.q_pkg.all;
entity vc is
  generic (inbox : queue_t; name : string);
end entity;
architecture a of vc is
  constant own : queue_t := new_queue;
begin
  process
    variable v : integer;
  begin
    wait for (inbox.id + 1) * 1 ns;
    v := pool.take(inbox.id);
    pool.put(own.id, v * 10);
    report name & " inbox " & integer'image(inbox.id) & " own " & integer'image(own.id) & " got " & integer'image(v) & " back " & integer'image(pool.take(own.id));
    wait;
  end process;
end architecture;

use work.q_pkg.all;
entity tb is end entity;
architecture a of tb is
  constant q1 : queue_t := new_queue;
  constant q2 : queue_t := new_queue;
  type qv is array (natural range <>) of queue_t;
  constant qs : qv(0 to 2) := (new_queue, new_queue, new_queue);
begin
  u1 : entity work.vc generic map (inbox => q1, name => "u1");
  u2 : entity work.vc generic map (inbox => q2, name => "u2");
  g : for i in qs'range generate
    u : entity work.vc generic map (inbox => qs(i), name => "g" & integer'image(i));
  end generate;
  process
  begin
    pool.put(q1.id, 1);
    pool.put(q2.id, 2);
    for i in qs'range loop
      pool.put(qs(i).id, 100 + i);
    end loop;
    report "queues " & integer'image(pool.count) & " q1=" & integer'image(q1.id) & " qs(2)=" & integer'image(qs(2).id);
    wait;
  end process;
end architecture;
