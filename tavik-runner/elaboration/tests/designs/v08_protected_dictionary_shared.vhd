-- A dictionary from strings to integers kept in a linked list inside a protected type, as a shared
-- variable of a package that three processes update; entries are removed with deallocate.
package dict_pkg is
  type dict_t is protected
    procedure set(key : string; value : integer);
    impure function get(key : string; otherwise : integer := -1) return integer;
    impure function has(key : string) return boolean;
    procedure remove(key : string);
    impure function size return natural;
    impure function keys return string;
  end protected;
  shared variable counters : dict_t;
end package;

package body dict_pkg is
  type dict_t is protected body
    type entry_t;
    type entry_ptr is access entry_t;
    type string_ptr is access string;
    type entry_t is record
      key : string_ptr;
      value : integer;
      next_entry : entry_ptr;
    end record;
    variable head : entry_ptr := null;
    variable count : natural := 0;

    impure function find(key : string) return entry_ptr is
      variable e : entry_ptr := head;
    begin
      while e /= null loop
        if e.key.all = key then
          return e;
        end if;
        e := e.next_entry;
      end loop;
      return null;
    end function;

    procedure set(key : string; value : integer) is
      variable e : entry_ptr := find(key);
    begin
      if e = null then
        head := new entry_t'(key => new string'(key), value => value, next_entry => head);
        count := count + 1;
      else
        e.value := value;
      end if;
    end procedure;

    impure function get(key : string; otherwise : integer := -1) return integer is
      variable e : entry_ptr := find(key);
    begin
      if e = null then
        return otherwise;
      end if;
      return e.value;
    end function;

    impure function has(key : string) return boolean is
    begin
      return find(key) /= null;
    end function;

    procedure remove(key : string) is
      variable prev : entry_ptr := null;
      variable e : entry_ptr := head;
    begin
      while e /= null loop
        if e.key.all = key then
          if prev = null then
            head := e.next_entry;
          else
            prev.next_entry := e.next_entry;
          end if;
          deallocate(e.key);
          deallocate(e);
          assert e = null report "deallocate leaves the pointer set" severity failure;
          count := count - 1;
          return;
        end if;
        prev := e;
        e := e.next_entry;
      end loop;
      report "remove: no key " & key severity warning;
    end procedure;

    impure function size return natural is
    begin
      return count;
    end function;

    impure function keys return string is
      variable e : entry_ptr := head;
      variable n : natural := 0;
      impure function fill(length : natural) return string is
        variable s : string(1 to length);
        variable at : positive := 1;
      begin
        e := head;
        while e /= null loop
          s(at to at + e.key'length) := e.key.all & ";";
          at := at + e.key'length + 1;
          e := e.next_entry;
        end loop;
        return s;
      end function;
    begin
      while e /= null loop
        n := n + e.key'length + 1;
        e := e.next_entry;
      end loop;
      return fill(n);
    end function;
  end protected body;
end package body;

use work.dict_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  procedure bump(key : string) is
  begin
    counters.set(key, counters.get(key, 0) + 1);
  end procedure;
begin
  producer_a : process
  begin
    for i in 1 to 3 loop
      bump("reads");
      wait for 2 ns;
    end loop;
    bump("a_done");
    wait;
  end process;

  producer_b : process
  begin
    wait for 1 ns;
    for i in 1 to 4 loop
      bump("writes");
      if i mod 2 = 0 then
        bump("reads");
      end if;
      wait for 2 ns;
    end loop;
    wait;
  end process;

  checker : process
  begin
    wait for 20 ns;
    report "size " & integer'image(counters.size) & " keys " & counters.keys;
    report "reads " & integer'image(counters.get("reads")) & " writes " & integer'image(counters.get("writes"))
      & " missing " & integer'image(counters.get("nothing"));
    counters.remove("a_done");
    counters.remove("reads");
    counters.remove("never");
    report "after remove size " & integer'image(counters.size) & " keys " & counters.keys
      & " has reads " & boolean'image(counters.has("reads"));
    counters.set("writes", 100);
    assert counters.get("writes") = 100 severity failure;
    report "done";
    wait;
  end process;
end architecture;
