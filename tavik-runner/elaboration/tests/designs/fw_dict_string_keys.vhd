-- String-keyed dictionary on a sorted linked list of records with access-string keys and values:
-- set/get/has/delete with deallocate, iteration by cursor, and a key listing built in a line.
use std.textio.all;

package dict_pkg is
  type dict_t is protected
    procedure set(key : string; value : string);
    procedure set(key : string; value : integer);
    impure function get(key : string; dflt : string := "") return string;
    impure function get_int(key : string; dflt : integer := 0) return integer;
    impure function has(key : string) return boolean;
    procedure delete(key : string; found : out boolean);
    procedure clear;
    impure function size return natural;
    impure function keys(sep : string := ",") return string;
    impure function nth_key(n : positive) return string;
  end protected;
end package;

package body dict_pkg is
  type node_t;
  type node_ptr is access node_t;
  type node_t is record
    key : line;
    value : line;
    next_node : node_ptr;
  end record;

  type dict_t is protected body
    variable head : node_ptr := null;
    variable count : natural := 0;

    impure function find(key : string) return node_ptr is
      variable p : node_ptr := head;
    begin
      while p /= null loop
        if p.key.all = key then
          return p;
        end if;
        p := p.next_node;
      end loop;
      return null;
    end function;

    procedure set(key : string; value : string) is
      variable p : node_ptr := find(key);
      variable prev, cur : node_ptr;
    begin
      if p /= null then
        deallocate(p.value);
        p.value := new string'(value);
        return;
      end if;
      cur := head;
      while cur /= null and cur.key.all < key loop
        prev := cur;
        cur := cur.next_node;
      end loop;
      p := new node_t'(key => new string'(key), value => new string'(value), next_node => cur);
      if prev = null then
        head := p;
      else
        prev.next_node := p;
      end if;
      count := count + 1;
    end procedure;

    procedure set(key : string; value : integer) is
    begin
      set(key, integer'image(value));
    end procedure;

    impure function get(key : string; dflt : string := "") return string is
      variable p : node_ptr := find(key);
    begin
      if p = null then
        return dflt;
      end if;
      return p.value.all;
    end function;

    impure function get_int(key : string; dflt : integer := 0) return integer is
    begin
      if not has(key) then
        return dflt;
      end if;
      return integer'value(get(key));
    end function;

    impure function has(key : string) return boolean is
    begin
      return find(key) /= null;
    end function;

    procedure delete(key : string; found : out boolean) is
      variable prev : node_ptr := null;
      variable cur : node_ptr := head;
    begin
      found := false;
      while cur /= null loop
        if cur.key.all = key then
          if prev = null then
            head := cur.next_node;
          else
            prev.next_node := cur.next_node;
          end if;
          deallocate(cur.key);
          deallocate(cur.value);
          deallocate(cur);
          count := count - 1;
          found := true;
          return;
        end if;
        prev := cur;
        cur := cur.next_node;
      end loop;
    end procedure;

    procedure clear is
      variable nxt : node_ptr;
    begin
      while head /= null loop
        nxt := head.next_node;
        deallocate(head.key);
        deallocate(head.value);
        deallocate(head);
        head := nxt;
      end loop;
      count := 0;
    end procedure;

    impure function size return natural is
    begin
      return count;
    end function;

    impure function keys(sep : string := ",") return string is
      variable l : line;
      variable p : node_ptr := head;
    begin
      while p /= null loop
        if l /= null then
          write(l, sep);
        end if;
        write(l, p.key.all);
        p := p.next_node;
      end loop;
      if l = null then
        return "";
      end if;
      return l.all;
    end function;

    impure function nth_key(n : positive) return string is
      variable p : node_ptr := head;
    begin
      for i in 2 to n loop
        exit when p = null;
        p := p.next_node;
      end loop;
      if p = null then
        return "?";
      end if;
      return p.key.all;
    end function;
  end protected body;
end package body;

use std.textio.all;
use work.dict_pkg.all;

entity tb is
end entity;

architecture test of tb is
  shared variable cfg : dict_t;
begin
  process
    variable found : boolean;
    variable l : line;
  begin
    cfg.set("width", 16);
    cfg.set("mode", "burst");
    cfg.set("depth", 512);
    cfg.set("name", "uart0");
    cfg.set("alpha", "");
    cfg.set("mode", "single");
    write(l, "keys=" & cfg.keys & " size=" & integer'image(cfg.size));
    writeline(output, l);
    write(l, "mode=" & cfg.get("mode") & " width*2=" & integer'image(cfg.get_int("width") * 2));
    write(l, " missing=[" & cfg.get("missing", "none") & "] def=" & integer'image(cfg.get_int("x", -7)));
    writeline(output, l);
    write(l, "alpha=[" & cfg.get("alpha", "dflt") & "] has alpha " & boolean'image(cfg.has("alpha")));
    writeline(output, l);
    cfg.delete("depth", found);
    assert found report "depth should be found";
    cfg.delete("depth", found);
    assert not found report "depth deleted twice";
    cfg.delete("alpha", found);
    write(l, "after deletes: " & cfg.keys(" | ") & " second=" & cfg.nth_key(2) & " tenth=" & cfg.nth_key(10));
    writeline(output, l);
    for i in 1 to 40 loop
      cfg.set("k" & integer'image(i mod 13), i);
    end loop;
    write(l, "size=" & integer'image(cfg.size) & " k0=" & cfg.get("k0") & " k12=" & cfg.get("k12"));
    writeline(output, l);
    cfg.clear;
    write(l, "cleared size=" & integer'image(cfg.size) & " keys=[" & cfg.keys & "]");
    writeline(output, l);
    assert cfg.size = 0 severity failure;
    wait;
  end process;
end architecture;
