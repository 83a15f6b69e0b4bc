-- A dictionary built only from pointer pools: buckets are integer vectors of handles to integer
-- vectors that hold the handles of key and value strings; method calls nest in each other's arguments.
package pools is
  type string_access is access string;
  type string_slots is array (natural range <>) of string_access;
  type string_slots_access is access string_slots;
  type ivec_access is access integer_vector;
  type ivec_slots is array (natural range <>) of ivec_access;
  type ivec_slots_access is access ivec_slots;

  type string_pool_t is protected
    impure function new_ptr(s : string) return natural;
    impure function get(id : natural) return string;
    procedure set(id : natural; s : string);
    procedure free(id : natural);
    impure function live return natural;
  end protected;

  type ivec_pool_t is protected
    impure function new_ptr(len : natural; v : integer := -1) return natural;
    impure function get(id, i : natural) return integer;
    procedure set(id, i : natural; v : integer);
    impure function length(id : natural) return natural;
    procedure resize(id : natural; len : natural; v : integer := -1);
    procedure free(id : natural);
    impure function live return natural;
  end protected;

  shared variable strs : string_pool_t;
  shared variable ivecs : ivec_pool_t;
end package;

package body pools is
  type string_pool_t is protected body
    variable slots : string_slots_access := new string_slots(0 to 3);
    variable used, alive : natural := 0;

    impure function new_ptr(s : string) return natural is
      variable old : string_slots_access;
    begin
      if used = slots'length then
        old := slots;
        slots := new string_slots(0 to 2 * used - 1);
        slots(0 to used - 1) := old.all;
        deallocate(old);
      end if;
      slots(used) := new string'(s);
      used := used + 1;
      alive := alive + 1;
      return used - 1;
    end function;

    impure function get(id : natural) return string is
    begin
      return slots(id).all;
    end function;

    procedure set(id : natural; s : string) is
    begin
      deallocate(slots(id));
      slots(id) := new string'(s);
    end procedure;

    procedure free(id : natural) is
    begin
      deallocate(slots(id));
      alive := alive - 1;
    end procedure;

    impure function live return natural is
    begin
      return alive;
    end function;
  end protected body;

  type ivec_pool_t is protected body
    variable slots : ivec_slots_access := new ivec_slots(0 to 3);
    variable used, alive : natural := 0;

    impure function new_ptr(len : natural; v : integer := -1) return natural is
      variable old : ivec_slots_access;
    begin
      if used = slots'length then
        old := slots;
        slots := new ivec_slots(0 to 2 * used - 1);
        slots(0 to used - 1) := old.all;
        deallocate(old);
      end if;
      slots(used) := new integer_vector(0 to len - 1);
      slots(used).all := (0 to len - 1 => v);
      used := used + 1;
      alive := alive + 1;
      return used - 1;
    end function;

    impure function get(id, i : natural) return integer is
    begin
      return slots(id)(i);
    end function;

    procedure set(id, i : natural; v : integer) is
    begin
      slots(id)(i) := v;
    end procedure;

    impure function length(id : natural) return natural is
    begin
      return slots(id)'length;
    end function;

    procedure resize(id : natural; len : natural; v : integer := -1) is
      variable n : integer_vector(0 to len - 1) := (others => v);
      constant keep : natural := minimum(len, slots(id)'length);
    begin
      n(0 to keep - 1) := slots(id)(0 to keep - 1);
      deallocate(slots(id));
      slots(id) := new integer_vector'(n);
    end procedure;

    procedure free(id : natural) is
    begin
      deallocate(slots(id));
      alive := alive - 1;
    end procedure;

    impure function live return natural is
    begin
      return alive;
    end function;
  end protected body;
end package body;

use work.pools.all;

package dict_pkg is
  type dict_t is record
    buckets : natural;  -- an integer vector of entry-list handles
    size : natural;     -- a one-element integer vector
  end record;
  impure function new_dict(n_buckets : positive := 4) return dict_t;
  procedure set(d : dict_t; key, value : string);
  impure function get(d : dict_t; key : string) return string;
  impure function has_key(d : dict_t; key : string) return boolean;
  procedure remove(d : dict_t; key : string);
  impure function length(d : dict_t) return natural;
  impure function keys(d : dict_t) return string;
  procedure rehash(d : dict_t; n_buckets : positive);
end package;

package body dict_pkg is
  impure function new_dict(n_buckets : positive := 4) return dict_t is
    constant b : natural := ivecs.new_ptr(n_buckets);
  begin
    for i in 0 to n_buckets - 1 loop
      ivecs.set(b, i, ivecs.new_ptr(0));
    end loop;
    return (buckets => b, size => ivecs.new_ptr(1, 0));
  end function;

  function hash(key : string; n : positive) return natural is
    variable h : natural := 0;
  begin
    for i in key'range loop
      h := (h * 31 + character'pos(key(i))) mod 65521;
    end loop;
    return h mod n;
  end function;

  -- The list of a key's bucket: pairs (key handle, value handle).
  impure function bucket(d : dict_t; key : string) return natural is
  begin
    return ivecs.get(d.buckets, hash(key, ivecs.length(d.buckets)));
  end function;

  impure function find(lst : natural; key : string) return integer is
  begin
    for i in 0 to ivecs.length(lst) / 2 - 1 loop
      if strs.get(ivecs.get(lst, 2 * i)) = key then
        return i;
      end if;
    end loop;
    return -1;
  end function;

  procedure set(d : dict_t; key, value : string) is
    constant lst : natural := bucket(d, key);
    constant at : integer := find(lst, key);
    constant n : natural := ivecs.length(lst);
  begin
    if at >= 0 then
      strs.set(ivecs.get(lst, 2 * at + 1), value);
      return;
    end if;
    ivecs.resize(lst, n + 2);
    ivecs.set(lst, n, strs.new_ptr(key));
    ivecs.set(lst, n + 1, strs.new_ptr(value));
    ivecs.set(d.size, 0, ivecs.get(d.size, 0) + 1);
  end procedure;

  impure function get(d : dict_t; key : string) return string is
    constant lst : natural := bucket(d, key);
    constant at : integer := find(lst, key);
  begin
    assert at >= 0 report "no key '" & key & "'" severity failure;
    return strs.get(ivecs.get(lst, 2 * at + 1));
  end function;

  impure function has_key(d : dict_t; key : string) return boolean is
  begin
    return find(bucket(d, key), key) >= 0;
  end function;

  procedure remove(d : dict_t; key : string) is
    constant lst : natural := bucket(d, key);
    constant at : integer := find(lst, key);
    constant n : natural := ivecs.length(lst);
  begin
    if at < 0 then
      return;
    end if;
    strs.free(ivecs.get(lst, 2 * at));
    strs.free(ivecs.get(lst, 2 * at + 1));
    -- The last pair takes the place of the removed one.
    ivecs.set(lst, 2 * at, ivecs.get(lst, n - 2));
    ivecs.set(lst, 2 * at + 1, ivecs.get(lst, n - 1));
    ivecs.resize(lst, n - 2);
    ivecs.set(d.size, 0, ivecs.get(d.size, 0) - 1);
  end procedure;

  impure function length(d : dict_t) return natural is
  begin
    return ivecs.get(d.size, 0);
  end function;

  impure function list_keys(d : dict_t; b : natural; i : natural) return string is
    variable lst : natural;
  begin
    if b = ivecs.length(d.buckets) then
      return "";
    end if;
    lst := ivecs.get(d.buckets, b);
    if i >= ivecs.length(lst) / 2 then
      return list_keys(d, b + 1, 0);
    end if;
    return strs.get(ivecs.get(lst, 2 * i)) & " " & list_keys(d, b, i + 1);
  end function;

  impure function keys(d : dict_t) return string is
  begin
    return list_keys(d, 0, 0);
  end function;

  procedure rehash(d : dict_t; n_buckets : positive) is
    constant old_n : natural := ivecs.length(d.buckets);
    variable lst, target : natural;
    variable k : natural;
  begin
    ivecs.resize(d.buckets, old_n + n_buckets);
    for i in 0 to n_buckets - 1 loop
      ivecs.set(d.buckets, old_n + i, ivecs.new_ptr(0));
    end loop;
    -- Move every pair into its bucket among the new ones, then drop the old lists.
    for b in 0 to old_n - 1 loop
      lst := ivecs.get(d.buckets, b);
      for i in 0 to ivecs.length(lst) / 2 - 1 loop
        k := ivecs.get(lst, 2 * i);
        target := ivecs.get(d.buckets, old_n + hash(strs.get(k), n_buckets));
        ivecs.resize(target, ivecs.length(target) + 2);
        ivecs.set(target, ivecs.length(target) - 2, k);
        ivecs.set(target, ivecs.length(target) - 1, ivecs.get(lst, 2 * i + 1));
      end loop;
      ivecs.free(lst);
    end loop;
    for i in 0 to n_buckets - 1 loop
      ivecs.set(d.buckets, i, ivecs.get(d.buckets, old_n + i));
    end loop;
    ivecs.resize(d.buckets, n_buckets);
  end procedure;
end package body;

use std.textio.all;
use work.pools.all;
use work.dict_pkg.all;

entity tb is
end entity;

architecture sim of tb is
begin
  process
    variable l : line;
    variable d : dict_t := new_dict;
    variable e : dict_t := new_dict(1);
    constant picks : integer_vector(1 to 5) := (1, 2, 4, 5, 7);
  begin
    for i in 0 to 11 loop
      set(d, "key" & integer'image(i), integer'image(i * 7));
    end loop;
    set(d, "key3", "three");
    set(d, "", "empty key");
    write(l, "len=" & integer'image(length(d)) & " key3=" & get(d, "key3") & " key11=" & get(d, "key11")
      & " ''=" & get(d, ""));
    writeline(output, l);
    write(l, "keys: " & keys(d));
    writeline(output, l);
    for i in 0 to 11 loop
      if i mod 3 = 0 then
        remove(d, "key" & integer'image(i));
      end if;
    end loop;
    remove(d, "nothing");
    write(l, "after remove len=" & integer'image(length(d)) & " has key6=" & boolean'image(has_key(d, "key6"))
      & " has key7=" & boolean'image(has_key(d, "key7")) & " strings=" & integer'image(strs.live));
    writeline(output, l);
    rehash(d, 7);
    write(l, "rehashed keys: " & keys(d));
    writeline(output, l);
    write(l, "key10=" & get(d, "key10") & " vectors=" & integer'image(ivecs.live));
    writeline(output, l);
    -- Values copied from one dictionary into another through nested calls.
    for i in 1 to 5 loop
      set(e, get(d, "key" & integer'image(picks(i))) & "!", keys(d)(1 to i));
    end loop;
    write(l, "e: " & keys(e) & "len=" & integer'image(length(e)) & " 14!=" & get(e, "14!"));
    writeline(output, l);
    report "missing key";
    write(l, get(e, "key1"));
    wait;
  end process;
end architecture;
