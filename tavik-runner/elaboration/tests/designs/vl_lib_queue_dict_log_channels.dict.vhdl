use std.textio.all;

package dict_pkg is
  type dict_t is protected
    procedure set(key, value : string);
    impure function get(key : string) return string;
    impure function has_key(key : string) return boolean;
    procedure remove(key : string);
    impure function size return natural;
    -- Iteration: the key of the n-th entry (0-based) in bucket order.
    impure function key_at(n : natural) return string;
  end protected;
end package;

package body dict_pkg is
  type dict_t is protected body
    type item_t;
    type item_access is access item_t;
    type item_t is record
      key : line;
      value : line;
      next_item : item_access;
    end record;
    type bucket_vector is array (natural range <>) of item_access;
    constant buckets_n : positive := 7;
    variable buckets : bucket_vector(0 to buckets_n - 1);
    variable items : natural := 0;

    impure function hash(key : string) return natural is
      variable h : natural := 5381;
    begin
      for i in key'range loop
        h := (h * 33 + character'pos(key(i))) mod 1000003;
      end loop;
      return h mod buckets_n;
    end function;

    impure function lookup(key : string) return item_access is
      variable it : item_access := buckets(hash(key));
    begin
      while it /= null loop
        if it.key.all = key then
          return it;
        end if;
        it := it.next_item;
      end loop;
      return null;
    end function;

    procedure set(key, value : string) is
      variable it : item_access := lookup(key);
      constant b : natural := hash(key);
    begin
      if it /= null then
        deallocate(it.value);
        it.value := new string'(value);
        return;
      end if;
      buckets(b) := new item_t'(key => new string'(key), value => new string'(value),
                                next_item => buckets(b));
      items := items + 1;
    end procedure;

    impure function get(key : string) return string is
      variable it : item_access := lookup(key);
    begin
      assert it /= null report "key error: " & key severity error;
      if it = null then
        return "";
      end if;
      return it.value.all;
    end function;

    impure function has_key(key : string) return boolean is
    begin
      return lookup(key) /= null;
    end function;

    procedure remove(key : string) is
      constant b : natural := hash(key);
      variable it : item_access := buckets(b);
      variable prev : item_access := null;
    begin
      while it /= null loop
        if it.key.all = key then
          if prev = null then
            buckets(b) := it.next_item;
          else
            prev.next_item := it.next_item;
          end if;
          deallocate(it.key);
          deallocate(it.value);
          deallocate(it);
          items := items - 1;
          return;
        end if;
        prev := it;
        it := it.next_item;
      end loop;
    end procedure;

    impure function size return natural is
    begin
      return items;
    end function;

    impure function key_at(n : natural) return string is
      variable k : natural := 0;
      variable it : item_access;
    begin
      for b in buckets'range loop
        it := buckets(b);
        while it /= null loop
          if k = n then
            return it.key.all;
          end if;
          k := k + 1;
          it := it.next_item;
        end loop;
      end loop;
      report "no entry " & integer'image(n) severity failure;
      return "";
    end function;
  end protected body;
end package body;
