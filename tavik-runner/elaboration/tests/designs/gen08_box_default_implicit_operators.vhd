package uniq_gp is
  generic (type t; function "=" (a, b : t) return boolean is <>; function "<" (a, b : t) return boolean is <>;
           function minimum (a, b : t) return t is <>);
  type arr is array (natural range <>) of t;
  function count_distinct (v : arr) return natural;
  function smallest (v : arr) return t;
  function lowest (v : arr) return t;
end package;
package body uniq_gp is
  function count_distinct (v : arr) return natural is
    variable n : natural := 0;
    variable seen : boolean;
  begin
    for i in v'range loop
      seen := false;
      for j in v'low to i - 1 loop
        if v(j) = v(i) then seen := true; end if;
      end loop;
      if not seen then n := n + 1; end if;
    end loop;
    return n;
  end function;
  function smallest (v : arr) return t is
    variable m : t := v(v'low);
  begin
    for i in v'range loop
      if v(i) < m then m := v(i); end if;
    end loop;
    return m;
  end function;
  function lowest (v : arr) return t is
    variable m : t := v(v'low);
  begin
    for i in v'range loop m := minimum(m, v(i)); end loop;
    return m;
  end function;
end package body;

entity tb is end entity;
architecture a of tb is
  type point is record x, y : integer; end record;
  type level is (low, mid, high);
  type small is array (0 to 1) of level;
  function "<" (a, b : point) return boolean is begin return a.x + a.y < b.x + b.y; end function;
  function minimum (a, b : point) return point is begin if b < a then return b; end if; return a; end function;
  package points is new work.uniq_gp generic map (t => point);
  package levels is new work.uniq_gp generic map (t => level);
  package smalls is new work.uniq_gp generic map (t => small);
  constant pv : points.arr := ((1, 2), (3, 0), (1, 2), (0, 1));
  constant lv : levels.arr := (high, mid, high, low, mid);
  constant sv : smalls.arr := ((mid, low), (low, high), (mid, low));
begin
  process
    variable p : point;
  begin
    p := points.smallest(pv);
    report integer'image(points.count_distinct(pv)) & " (" & integer'image(p.x) & "," & integer'image(p.y) & ") " &
      integer'image(levels.count_distinct(lv)) & " " & level'image(levels.smallest(lv)) & " " &
      level'image(levels.lowest(lv)) & " " & integer'image(smalls.count_distinct(sv)) & " " &
      level'image(smalls.lowest(sv)(1));
    assert points.count_distinct(pv) = 3 and p = (0, 1) and levels.smallest(lv) = low severity failure;
    assert smalls.smallest(sv) = (low, high) and smalls.lowest(sv) = (low, high) severity failure;
    wait;
  end process;
end architecture;
