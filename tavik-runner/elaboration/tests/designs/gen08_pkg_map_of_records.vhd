package map_gp is
  generic (type key_t; type val_t; capacity : positive;
           function "=" (a, b : key_t) return boolean is <>;
           function kimg (k : key_t) return string; function vimg (v : val_t) return string);
  type entry is record k : key_t; v : val_t; used : boolean; end record;
  type table is array (0 to capacity - 1) of entry;
  procedure put (variable m : inout table; k : key_t; v : val_t);
  function has (m : table; k : key_t) return boolean;
  function get (m : table; k : key_t) return val_t;
  function dump (m : table) return string;
end package;
package body map_gp is
  procedure put (variable m : inout table; k : key_t; v : val_t) is
  begin
    for i in m'range loop
      if m(i).used and m(i).k = k then m(i).v := v; return; end if;
    end loop;
    for i in m'range loop
      if not m(i).used then m(i) := (k => k, v => v, used => true); return; end if;
    end loop;
    report "map full" severity error;
  end procedure;
  function has (m : table; k : key_t) return boolean is
  begin
    for i in m'range loop
      if m(i).used and m(i).k = k then return true; end if;
    end loop;
    return false;
  end function;
  function get (m : table; k : key_t) return val_t is
  begin
    for i in m'range loop
      if m(i).used and m(i).k = k then return m(i).v; end if;
    end loop;
    report "missing key " & kimg(k) severity failure;
    return m(0).v;
  end function;
  function dump (m : table) return string is
    variable s : string(1 to 200);
    variable n : natural := 0;
    procedure add (x : string) is begin s(n + 1 to n + x'length) := x; n := n + x'length; end procedure;
  begin
    for i in m'range loop
      if m(i).used then add(kimg(m(i).k) & "=" & vimg(m(i).v) & ";"); end if;
    end loop;
    return s(1 to n);
  end function;
end package body;

entity tb is end entity;
architecture a of tb is
  subtype name_t is string(1 to 3);
  function same_ci (a, b : name_t) return boolean is
    function low (c : character) return character is
    begin
      if c >= 'A' and c <= 'Z' then return character'val(character'pos(c) + 32); end if;
      return c;
    end function;
  begin
    for i in a'range loop
      if low(a(i)) /= low(b(i)) then return false; end if;
    end loop;
    return true;
  end function;
  function nimg (n : name_t) return string is begin return n; end function;
  type rgb is record r, g, b : natural; end record;
  function rimg (c : rgb) return string is
  begin
    return integer'image(c.r) & "/" & integer'image(c.g) & "/" & integer'image(c.b);
  end function;
  package colors is new work.map_gp generic map (key_t => name_t, val_t => rgb, capacity => 4, "=" => same_ci, kimg => nimg, vimg => rimg);
  package squares is new work.map_gp generic map (key_t => integer, val_t => integer, capacity => 3, kimg => integer'image, vimg => integer'image);
begin
  process
    variable m : colors.table;
    variable q : squares.table;
  begin
    colors.put(m, "red", (255, 0, 0));
    colors.put(m, "tan", (210, 180, 140));
    colors.put(m, "RED", (200, 0, 0));
    squares.put(q, 2, 4); squares.put(q, 3, 9); squares.put(q, 2, 5);
    report colors.dump(m) & " " & squares.dump(q);
    assert colors.has(m, "TAN") and not colors.has(m, "sky") severity failure;
    assert colors.get(m, "Red") = (200, 0, 0) and squares.get(q, 2) = 5 severity failure;
    wait;
  end process;
end architecture;
