-- A hand-written dictionary: a protected type hashing string keys into buckets of linked entries,
-- growing its bucket array when it fills, with removal that deallocates entries.
library ieee;
use ieee.std_logic_1164.all;
use std.textio.all;

package dict_pkg is
  type dict_t is protected
    procedure set(key : string; value : integer);
    impure function get(key : string; dflt : integer := -1) return integer;
    impure function has(key : string) return boolean;
    procedure remove(key : string);
    impure function count return natural;
    impure function bucket_count return natural;
    procedure clear;
  end protected dict_t;
end package dict_pkg;

package body dict_pkg is
  type dict_t is protected body
    type entry_t;
    type entry_ptr is access entry_t;
    type entry_t is record
      key   : line;
      value : integer;
      next_entry : entry_ptr;
    end record;
    type bucket_array is array (natural range <>) of entry_ptr;
    type bucket_ptr is access bucket_array;

    variable buckets : bucket_ptr := new bucket_array'(0 to 3 => null);
    variable entries : natural := 0;

    impure function hash(key : string; size : positive) return natural is
      variable h : natural := 7;
    begin
      for i in key'range loop
        h := (h * 31 + character'pos(key(i))) mod 1000003;
      end loop;
      return h mod size;
    end function;

    impure function find(key : string) return entry_ptr is
      variable e : entry_ptr := buckets(hash(key, buckets'length));
    begin
      while e /= null loop
        if e.key.all = key then
          return e;
        end if;
        e := e.next_entry;
      end loop;
      return null;
    end function;

    procedure grow is
      variable old  : bucket_ptr := buckets;
      variable e, n : entry_ptr;
      variable b    : natural;
    begin
      buckets := new bucket_array(0 to 2 * old'length - 1);
      for i in buckets'range loop
        buckets(i) := null;
      end loop;
      for i in old'range loop
        e := old(i);
        while e /= null loop
          n := e.next_entry;
          b := hash(e.key.all, buckets'length);
          e.next_entry := buckets(b);
          buckets(b) := e;
          e := n;
        end loop;
      end loop;
      deallocate(old);
    end procedure;

    procedure set(key : string; value : integer) is
      variable e : entry_ptr := find(key);
      variable b : natural;
    begin
      if e /= null then
        e.value := value;
        return;
      end if;
      if entries >= 2 * buckets'length then
        grow;
      end if;
      b := hash(key, buckets'length);
      buckets(b) := new entry_t'(key => new string'(key), value => value, next_entry => buckets(b));
      entries := entries + 1;
    end procedure;

    impure function get(key : string; dflt : integer := -1) return integer is
      variable e : entry_ptr := find(key);
    begin
      if e = null then
        return dflt;
      end if;
      return e.value;
    end function;

    impure function has(key : string) return boolean is
    begin
      return find(key) /= null;
    end function;

    procedure remove(key : string) is
      variable b    : natural := hash(key, buckets'length);
      variable e    : entry_ptr := buckets(b);
      variable prev : entry_ptr := null;
    begin
      while e /= null loop
        if e.key.all = key then
          if prev = null then
            buckets(b) := e.next_entry;
          else
            prev.next_entry := e.next_entry;
          end if;
          deallocate(e.key);
          deallocate(e);
          entries := entries - 1;
          return;
        end if;
        prev := e;
        e := e.next_entry;
      end loop;
    end procedure;

    impure function count return natural is
    begin
      return entries;
    end function;

    impure function bucket_count return natural is
    begin
      return buckets'length;
    end function;

    procedure clear is
      variable e, n : entry_ptr;
    begin
      for i in buckets'range loop
        e := buckets(i);
        while e /= null loop
          n := e.next_entry;
          deallocate(e.key);
          deallocate(e);
          e := n;
        end loop;
        buckets(i) := null;
      end loop;
      entries := 0;
    end procedure;
  end protected body dict_t;
end package body dict_pkg;

use work.dict_pkg.all;
use std.textio.all;

entity tb is
end entity tb;

architecture sim of tb is
  shared variable regs : dict_t;
begin
  process
    variable l      : line;
    variable errors : natural := 0;
    procedure check(cond : boolean; msg : string) is
    begin
      if not cond then
        errors := errors + 1;
        report "check failed: " & msg severity error;
      end if;
    end procedure;
  begin
    for i in 0 to 19 loop
      regs.set("reg_" & integer'image(i), i * i);
    end loop;
    check(regs.count = 20, "count after 20 inserts");
    check(regs.bucket_count = 16, "buckets grew to 16, got " & integer'image(regs.bucket_count));
    check(regs.get("reg_7") = 49, "reg_7");
    check(regs.get("reg_19") = 361, "reg_19");
    check(regs.get("missing", 123) = 123, "default");
    regs.set("reg_7", -7);
    check(regs.get("reg_7") = -7, "overwrite");
    check(regs.count = 20, "overwrite keeps count");
    for i in 0 to 19 loop
      if i mod 3 = 0 then
        regs.remove("reg_" & integer'image(i));
      end if;
    end loop;
    check(regs.count = 13, "count after removals");
    check(not regs.has("reg_9"), "reg_9 removed");
    check(regs.has("reg_10"), "reg_10 kept");
    regs.remove("never_there");
    check(regs.count = 13, "removing a missing key");
    write(l, string'("kept:"));
    for i in 0 to 19 loop
      if regs.has("reg_" & integer'image(i)) then
        write(l, ' ');
        write(l, regs.get("reg_" & integer'image(i)));
      end if;
    end loop;
    writeline(output, l);
    regs.clear;
    check(regs.count = 0, "clear");
    check(regs.get("reg_1") = -1, "cleared key");
    regs.set("", 5);
    check(regs.get("") = 5, "empty key");
    write(l, string'("errors: "));
    write(l, errors);
    writeline(output, l);
    wait;
  end process;
end architecture sim;
