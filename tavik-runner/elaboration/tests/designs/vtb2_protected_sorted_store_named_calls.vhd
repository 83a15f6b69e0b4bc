-- A protected key/value store used by a test sequencer: methods with
-- default and named parameters, methods calling methods of the same
-- object, a recursive quicksort over the body's array, an unconstrained
-- record parameter, and a shared variable passed to procedures as inout.
package store_pkg is
  type kv_t is record
    key : integer;
    text : string;
  end record;

  type store_t is protected
    procedure put(key : integer; text : string := "unnamed"; overwrite : boolean := true);
    procedure put(kv : kv_t);
    impure function size return natural;
    impure function key_at(i : natural) return integer;
    impure function text_of(key : integer; fallback : string := "?") return string;
    procedure sort(descending : boolean := false);
    impure function keys_image return string;
  end protected;
end package;

package body store_pkg is
  type store_t is protected body
    type text_ptr is access string;
    type entry_t is record
      key : integer;
      text : text_ptr;
    end record;
    type entries_t is array (0 to 31) of entry_t;
    variable entries : entries_t;
    variable used : natural := 0;

    impure function find(key : integer) return integer is
    begin
      for i in 0 to used - 1 loop
        if entries(i).key = key then return i; end if;
      end loop;
      return -1;
    end function;

    procedure put(key : integer; text : string := "unnamed"; overwrite : boolean := true) is
      constant at : integer := find(key);
    begin
      if at >= 0 then
        if overwrite then
          deallocate(entries(at).text);
          entries(at).text := new string'(text);
        end if;
      else
        entries(used) := (key, new string'(text));
        used := used + 1;
      end if;
    end procedure;

    procedure put(kv : kv_t) is
    begin
      put(kv.key, kv.text, overwrite => false);
    end procedure;

    impure function size return natural is
    begin
      return used;
    end function;

    impure function key_at(i : natural) return integer is
    begin
      return entries(i).key;
    end function;

    impure function text_of(key : integer; fallback : string := "?") return string is
      constant at : integer := find(key);
    begin
      if at < 0 then return fallback; end if;
      return entries(at).text.all;
    end function;

    procedure quicksort(lo, hi : integer; descending : boolean) is
      variable pivot : integer;
      variable i : integer;
      variable tmp : entry_t;
    begin
      if lo >= hi then return; end if;
      pivot := entries(hi).key;
      i := lo;
      for j in lo to hi - 1 loop
        if (entries(j).key < pivot) xor descending then
          tmp := entries(i); entries(i) := entries(j); entries(j) := tmp;
          i := i + 1;
        end if;
      end loop;
      tmp := entries(i); entries(i) := entries(hi); entries(hi) := tmp;
      quicksort(lo, i - 1, descending);
      quicksort(i + 1, hi, descending);
    end procedure;

    procedure sort(descending : boolean := false) is
    begin
      quicksort(0, used - 1, descending);
    end procedure;

    impure function keys_image return string is
      impure function from(i : natural) return string is
      begin
        if i >= used then return ""; end if;
        return " " & integer'image(entries(i).key) & from(i + 1);
      end function;
    begin
      return "[" & from(0) & " ]";
    end function;
  end protected body;
end package body;

use work.store_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  shared variable store : store_t;

  procedure load(variable s : inout store_t; first, count, stride : integer) is
  begin
    for i in 0 to count - 1 loop
      s.put(key => (first + i * stride) mod 23, text => "k" & integer'image((first + i * stride) mod 23));
    end loop;
  end procedure;
begin
  process
  begin
    load(store, 5, 9, 7);
    store.put(text => "override", key => 5);
    store.put(kv_t'(key => 19, text => "kept?"));
    store.put(kv_t'(key => 100, text => "record form"));
    store.put(-4);
    store.put(12, "not written", overwrite => false);
    report "size " & integer'image(store.size) & " keys " & store.keys_image;
    store.sort;
    report "ascending " & store.keys_image;
    store.sort(descending => true);
    report "descending " & store.keys_image;
    report "texts: 5=" & store.text_of(5) & " 19=" & store.text_of(19) & " 100=" & store.text_of(100) &
      " -4=" & store.text_of(-4) & " 12=" & store.text_of(12) & " 77=" & store.text_of(77, fallback => "none");
    assert store.key_at(0) = 100 and store.key_at(store.size - 1) = -4 report "sort order" severity error;
    wait;
  end process;
end architecture;
