-- library vu
-- dict_pkg: a hashed dictionary of lines in a protected type, and the library context
use std.textio.all;
use work.string_ops.all;

package dict_pkg is
  type dict_t is protected
    procedure set (key, value : string);
    impure function get (key : string) return string;
    impure function get (key : string; default_value : string) return string;
    impure function has_key (key : string) return boolean;
    impure function num_keys return natural;
    procedure remove (key : string);
    impure function keys return string;
    procedure clear;
  end protected;
end package;

package body dict_pkg is
  type dict_t is protected body
    type item_t;
    type item_ptr_t is access item_t;
    type item_t is record
      key : line;
      value : line;
      next_item : item_ptr_t;
    end record;
    constant num_buckets : positive := 13;
    type buckets_t is array (0 to num_buckets - 1) of item_ptr_t;
    variable buckets : buckets_t := (others => null);
    variable count : natural := 0;

    function hash (key : string) return natural is
      variable h : natural := 5381;
    begin
      for i in key'range loop
        h := (h * 33 + character'pos(key(i))) mod 1000003;
      end loop;
      return h mod num_buckets;
    end function;

    impure function find (key : string) return item_ptr_t is
      variable item : item_ptr_t := buckets(hash(key));
    begin
      while item /= null loop
        if item.key.all = key then
          return item;
        end if;
        item := item.next_item;
      end loop;
      return null;
    end function;

    procedure set (key, value : string) is
      variable item : item_ptr_t := find(key);
      constant b : natural := hash(key);
    begin
      if item /= null then
        deallocate(item.value);
        item.value := new string'(value);
      else
        buckets(b) := new item_t'(key => new string'(key), value => new string'(value), next_item => buckets(b));
        count := count + 1;
      end if;
    end procedure;

    impure function get (key : string) return string is
      variable item : item_ptr_t := find(key);
    begin
      assert item /= null report "key not found: " & key severity failure;
      return item.value.all;
    end function;

    impure function get (key : string; default_value : string) return string is
      variable item : item_ptr_t := find(key);
    begin
      if item = null then
        return default_value;
      end if;
      return item.value.all;
    end function;

    impure function has_key (key : string) return boolean is
    begin
      return find(key) /= null;
    end function;

    impure function num_keys return natural is
    begin
      return count;
    end function;

    procedure remove (key : string) is
      constant b : natural := hash(key);
      variable item : item_ptr_t := buckets(b);
      variable prev : item_ptr_t := null;
    begin
      while item /= null loop
        if item.key.all = key then
          if prev = null then
            buckets(b) := item.next_item;
          else
            prev.next_item := item.next_item;
          end if;
          deallocate(item.key);
          deallocate(item.value);
          deallocate(item);
          count := count - 1;
          return;
        end if;
        prev := item;
        item := item.next_item;
      end loop;
    end procedure;

    impure function keys return string is
      variable result : line;
      variable item : item_ptr_t;
    begin
      for i in buckets'range loop
        item := buckets(i);
        while item /= null loop
          if result /= null then
            write(result, string'(","));
          end if;
          write(result, item.key.all);
          item := item.next_item;
        end loop;
      end loop;
      if result = null then
        return "";
      end if;
      return result.all;
    end function;

    procedure clear is
      variable item, next_one : item_ptr_t;
    begin
      for i in buckets'range loop
        item := buckets(i);
        while item /= null loop
          next_one := item.next_item;
          deallocate(item.key);
          deallocate(item.value);
          deallocate(item);
          item := next_one;
        end loop;
        buckets(i) := null;
      end loop;
      count := 0;
    end procedure;
  end protected body;
end package body;

context vunit_lite_context is
  library vu;
  use vu.string_ops.all;
  use vu.integer_vector_ptr_pkg.all;
  use vu.logger_pkg.all;
  use vu.checker_pkg.all;
  use vu.dict_pkg.all;
end context;
