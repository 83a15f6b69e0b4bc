-- A generic dictionary (open hashing over generic key and value types with a generic hash function) and a
-- report package that takes a dictionary instance as a formal package, both instantiated twice: string
-- keys to integers and integer keys to booleans.
package dict_pkg is
  generic (
    type key_t;
    type value_t;
    function hash(k : key_t) return natural;
    function key_image(k : key_t) return string;
    buckets : positive := 4);
  type dict_t is protected
    procedure put(k : key_t; v : value_t);
    impure function has(k : key_t) return boolean;
    impure function get(k : key_t) return value_t;
    impure function size return natural;
  end protected;
end package;

package body dict_pkg is
  type entry_t;
  type entry_ptr is access entry_t;
  type entry_t is record
    key : key_t;
    value : value_t;
    next_entry : entry_ptr;
  end record;
  type table_t is array (0 to buckets - 1) of entry_ptr;

  type dict_t is protected body
    variable table : table_t;
    variable count : natural := 0;

    impure function find(k : key_t) return entry_ptr is
      variable e : entry_ptr := table(hash(k) mod buckets);
    begin
      while e /= null loop
        if e.key = k then
          return e;
        end if;
        e := e.next_entry;
      end loop;
      return null;
    end function;

    procedure put(k : key_t; v : value_t) is
      variable e : entry_ptr := find(k);
      constant b : natural := hash(k) mod buckets;
    begin
      if e /= null then
        e.value := v;
        return;
      end if;
      table(b) := new entry_t'(k, v, table(b));
      count := count + 1;
    end procedure;

    impure function has(k : key_t) return boolean is
    begin
      return find(k) /= null;
    end function;

    impure function get(k : key_t) return value_t is
      variable e : entry_ptr := find(k);
    begin
      assert e /= null report "no key " & key_image(k) severity failure;
      return e.value;
    end function;

    impure function size return natural is
    begin
      return count;
    end function;
  end protected body;
end package body;

package dict_report_pkg is
  generic (
    package d is new work.dict_pkg generic map (<>);
    function value_image(v : d.value_t) return string);
  procedure show(variable dict : inout d.dict_t; k : d.key_t);
end package;

package body dict_report_pkg is
  procedure show(variable dict : inout d.dict_t; k : d.key_t) is
  begin
    if dict.has(k) then
      report d.key_image(k) & " => " & value_image(dict.get(k)) & " (" & integer'image(dict.size) & ")";
    else
      report d.key_image(k) & " missing";
    end if;
  end procedure;
end package body;

package keys_pkg is
  subtype name_t is string(1 to 3);
  function name_hash(k : name_t) return natural;
  function name_image(k : name_t) return string;
  function int_hash(k : integer) return natural;
  function int_image(k : integer) return string;
  function bool_image(b : boolean) return string;
end package;

package body keys_pkg is
  function name_hash(k : name_t) return natural is
    variable h : natural := 0;
  begin
    for i in k'range loop
      h := (h * 31 + character'pos(k(i))) mod 65521;
    end loop;
    return h;
  end function;
  function name_image(k : name_t) return string is
  begin
    return '"' & k & '"';
  end function;
  function int_hash(k : integer) return natural is
  begin
    return abs k;
  end function;
  function int_image(k : integer) return string is
  begin
    return integer'image(k);
  end function;
  function bool_image(b : boolean) return string is
  begin
    return boolean'image(b);
  end function;
end package body;

use work.keys_pkg.all;
package names_dict is new work.dict_pkg generic map (key_t => name_t, value_t => integer, hash => name_hash,
                                                     key_image => name_image);

use work.keys_pkg.all;
package names_report is new work.dict_report_pkg generic map (d => work.names_dict, value_image => int_image);

use work.keys_pkg.all;
entity tb is
end entity;

architecture sim of tb is
  package flags_dict is new work.dict_pkg generic map (key_t => integer, value_t => boolean, hash => int_hash,
                                                       key_image => int_image, buckets => 3);
  package flags_report is new work.dict_report_pkg generic map (d => flags_dict, value_image => bool_image);
begin
  process
    variable names : work.names_dict.dict_t;
    variable flags : flags_dict.dict_t;
  begin
    names.put("abc", 1);
    names.put("xyz", 2);
    names.put("abc", 3);
    work.names_report.show(names, "abc");
    work.names_report.show(names, "xyz");
    work.names_report.show(names, "qqq");
    for i in -4 to 4 loop
      flags.put(i, i mod 2 = 0);
    end loop;
    flags_report.show(flags, -3);
    flags_report.show(flags, 4);
    flags_report.show(flags, 9);
    report "lookup " & integer'image(names.get("nop"));
    wait;
  end process;
end architecture;
