package fifo_gpkg is
  generic (type t; depth : positive);
  type fifo_t is protected
    procedure push(x : t);
    impure function pop return t;
    impure function size return natural;
  end protected;
end package;

package body fifo_gpkg is
  type fifo_t is protected body
    type store_t is array (0 to depth - 1) of t;
    variable store : store_t;
    variable head, n : natural := 0;

    procedure push(x : t) is
    begin
      assert n < depth report "fifo full" severity failure;
      store((head + n) mod depth) := x;
      n := n + 1;
    end procedure;

    impure function pop return t is
      variable r : t := store(head);
    begin
      head := (head + 1) mod depth;
      n := n - 1;
      return r;
    end function;

    impure function size return natural is
    begin
      return n;
    end function;
  end protected body;
end package body;

package router_pkg is
  type route_t is record
    port_id : natural;
    payload : integer;
  end record;

  -- a router keeps one fifo per port, each an instance of the generic fifo inside its body
  type router_t is protected
    procedure send(r : route_t);
    impure function receive(port_id : natural) return integer;
    impure function backlog(port_id : natural) return natural;
    function twice generic (type t; function "+"(a, b : t) return t is <>) parameter (x : t) return t;
    function twice_int is new twice generic map (t => integer);
    impure function total return integer;
  end protected;
end package;

package body router_pkg is
  type router_t is protected body
    package int_fifo is new work.fifo_gpkg generic map (t => integer, depth => 4);
    variable p0, p1 : int_fifo.fifo_t;
    variable sum : integer := 0;

    function twice generic (type t; function "+"(a, b : t) return t is <>) parameter (x : t) return t is
    begin
      return x + x;
    end function;

    procedure send(r : route_t) is
    begin
      sum := sum + r.payload;
      if r.port_id = 0 then
        p0.push(r.payload);
      else
        p1.push(r.payload);
      end if;
    end procedure;

    impure function receive(port_id : natural) return integer is
    begin
      if port_id = 0 then
        return p0.pop;
      end if;
      return p1.pop;
    end function;

    impure function backlog(port_id : natural) return natural is
    begin
      if port_id = 0 then
        return p0.size;
      end if;
      return p1.size;
    end function;

    impure function total return integer is
    begin
      return twice_int(sum);
    end function;
  end protected body;
end package body;

use work.router_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  shared variable rt : router_t;
begin
  process
    variable got : integer;
  begin
    rt.send((0, 10));
    rt.send((1, 20));
    rt.send((0, 30));
    rt.send((1, -5));
    rt.send((1, 7));
    report "backlog " & integer'image(rt.backlog(0)) & " " & integer'image(rt.backlog(1));
    got := rt.receive(1);
    report "port 1 first " & integer'image(got) & " then " & integer'image(rt.receive(1));
    report "port 0 first " & integer'image(rt.receive(0));
    report "backlog " & integer'image(rt.backlog(0)) & " " & integer'image(rt.backlog(1)) & " total "
      & integer'image(rt.total) & " twice " & integer'image(rt.twice_int(21));
    wait;
  end process;
end architecture;
