-- A generic dictionary with a generic stack instantiated in its body on the
-- outer generics; instances in a package, in an architecture and in a
-- process, over strings with a caseless "=", integers keyed to records and
-- characters; checker entities take the dictionary as a generic
-- package, with "(<>)" and a function generic over its key type, and with a
-- full map.
package dict_generic is
  generic (
    type key_t;
    type value_t;
    function "="(a, b : key_t) return boolean is <>;
    function key_image(k : key_t) return string;
    function default_value return value_t;
    capacity : positive := 8);

  type dict_t is protected
    procedure put(k : key_t; v : value_t);
    impure function get(k : key_t) return value_t;
    impure function has(k : key_t) return boolean;
    impure function size return natural;
    impure function undo return string;
  end protected;
end package;

package stack_generic is
  generic (type elem_t; depth : positive);
  type stack_arr is array (1 to depth) of elem_t;
  type stack_t is record
    items : stack_arr;
    top : natural;
  end record;
  procedure push(s : inout stack_t; x : elem_t);
  procedure pop(s : inout stack_t; x : out elem_t);
end package;

package body stack_generic is
  procedure push(s : inout stack_t; x : elem_t) is
  begin
    assert s.top < depth report "stack full" severity failure;
    s.top := s.top + 1;
    s.items(s.top) := x;
  end procedure;
  procedure pop(s : inout stack_t; x : out elem_t) is
  begin
    assert s.top > 0 report "stack empty" severity failure;
    x := s.items(s.top);
    s.top := s.top - 1;
  end procedure;
end package body;

package body dict_generic is
  package key_stack is new work.stack_generic generic map (elem_t => key_t, depth => capacity);

  type dict_t is protected body
    type key_arr is array (1 to capacity) of key_t;
    type value_arr is array (1 to capacity) of value_t;
    variable keys : key_arr;
    variable values : value_arr;
    variable count : natural := 0;
    variable history : key_stack.stack_t;

    impure function find(k : key_t) return natural is
    begin
      for i in 1 to count loop
        if keys(i) = k then return i; end if;
      end loop;
      return 0;
    end function;

    procedure put(k : key_t; v : value_t) is
      variable i : natural := find(k);
    begin
      if i = 0 then
        count := count + 1;
        i := count;
        keys(i) := k;
        key_stack.push(history, k);
      end if;
      values(i) := v;
    end procedure;

    impure function get(k : key_t) return value_t is
      variable i : natural := find(k);
    begin
      if i = 0 then return default_value; end if;
      return values(i);
    end function;

    impure function has(k : key_t) return boolean is
    begin
      return find(k) /= 0;
    end function;

    impure function size return natural is begin return count; end function;

    impure function undo return string is
      variable k : key_t;
    begin
      key_stack.pop(history, k);
      count := count - 1;
      return key_image(k);
    end function;
  end protected body;
end package body;

package names is
  subtype name_t is string(1 to 4);
  type cell_t is record
    v : integer;
    ok : boolean;
  end record;
  function name_image(n : name_t) return string;
  function int_image(i : integer) return string;
  function nocase_eq(a, b : name_t) return boolean;
  function minus_one return integer;
  function zero return integer;
  function no_cell return cell_t;
  function question return character;
  function char_image(c : character) return string;
  function seven return integer;
  function key_name return name_t;
  package name_dict is new work.dict_generic
    generic map (key_t => name_t, value_t => integer, key_image => name_image, default_value => minus_one);
  package nocase_dict is new work.dict_generic
    generic map (key_t => name_t, value_t => integer, "=" => nocase_eq, key_image => name_image,
                 default_value => zero, capacity => 3);
  package int_dict is new work.dict_generic
    generic map (key_t => integer, value_t => cell_t, key_image => int_image, default_value => no_cell);
end package;

package body names is
  function minus_one return integer is begin return -1; end function;
  function zero return integer is begin return 0; end function;
  function no_cell return cell_t is begin return (0, false); end function;
  function question return character is begin return '?'; end function;
  function char_image(c : character) return string is begin return (1 => c); end function;
  function seven return integer is begin return 7; end function;
  function key_name return name_t is begin return "keyA"; end function;
  function name_image(n : name_t) return string is begin return "<" & n & ">"; end function;
  function int_image(i : integer) return string is begin return "#" & integer'image(i); end function;
  function lower(c : character) return character is
  begin
    if c >= 'A' and c <= 'Z' then
      return character'val(character'pos(c) + 32);
    end if;
    return c;
  end function;
  function nocase_eq(a, b : name_t) return boolean is
  begin
    for i in a'range loop
      if lower(a(i)) /= lower(b(i)) then return false; end if;
    end loop;
    return true;
  end function;
end package body;

use work.names.all;

entity dict_checker is
  generic (
    package d is new work.dict_generic generic map (<>);
    function some_key return d.key_t;
    label_text : string);
  port (done : out boolean);
end entity;

architecture a of dict_checker is
begin
  process
    variable dict : d.dict_t;
  begin
    dict.put(some_key, d.default_value);
    report label_text & ": size " & integer'image(dict.size) & " capacity " & integer'image(d.capacity);
    done <= true;
    wait;
  end process;
end architecture;

use work.names.all;

entity name_checker is
  generic (package d is new work.dict_generic generic map (key_t => name_t, value_t => integer, "=" => nocase_eq,
    key_image => name_image, default_value => zero, capacity => 3));
  port (done : out boolean);
end entity;

architecture a of name_checker is
begin
  process
    variable dict : d.dict_t;
  begin
    dict.put("abcd", 1);
    dict.put("ABCD", 2);
    report "name_checker: size " & integer'image(dict.size) & " get " & integer'image(dict.get("aBcD"))
      & " missing " & integer'image(dict.get("zzzz"));
    done <= true;
    wait;
  end process;
end architecture;

use work.names.all;

entity tb is
end entity;

architecture sim of tb is
  package arch_dict is new work.dict_generic
    generic map (key_t => name_t, value_t => integer, "=" => nocase_eq, key_image => name_image,
                 default_value => zero, capacity => 3);
  signal d1, d2, d3 : boolean := false;
begin
  c1 : entity work.dict_checker generic map (d => int_dict, some_key => seven, label_text => "ints")
    port map (done => d1);
  c2 : entity work.name_checker generic map (d => nocase_dict) port map (done => d2);
  c3 : entity work.dict_checker generic map (d => work.names.name_dict, some_key => key_name, label_text => "pkg names")
    port map (done => d3);

  process
    variable pkg_d : name_dict.dict_t;
    variable arch_d : arch_dict.dict_t;
    variable ptrs : int_dict.dict_t;

    package local_dict is new work.dict_generic
      generic map (key_t => character, value_t => character, key_image => char_image,
                   default_value => question, capacity => 2);

    procedure local_use is
      variable cd : local_dict.dict_t;
    begin
      cd.put('a', 'b');
      cd.put('a', 'c');
      cd.put('x', 'y');
      report "local: " & cd.get('a') & cd.get('x') & cd.get('q') & " size " & integer'image(cd.size)
        & " undo " & cd.undo;
    end procedure;
  begin
    pkg_d.put("Word", 10);
    pkg_d.put("word", 20);
    arch_d.put("Word", 10);
    arch_d.put("word", 20);
    report "pkg: size " & integer'image(pkg_d.size) & " " & integer'image(pkg_d.get("Word"))
      & " " & integer'image(pkg_d.get("word")) & " " & integer'image(pkg_d.get("WORD"));
    report "arch: size " & integer'image(arch_d.size) & " " & integer'image(arch_d.get("Word"))
      & " " & integer'image(arch_d.get("WORD"));
    report "undo " & pkg_d.undo & " " & arch_d.undo & " left " & integer'image(pkg_d.size)
      & integer'image(arch_d.size);
    ptrs.put(7, (42, true));
    ptrs.put(8, (43, true));
    ptrs.put(7, (44, true));
    report "cells: " & integer'image(ptrs.get(7).v) & " " & integer'image(ptrs.get(8).v)
      & " missing " & boolean'image(ptrs.get(9).ok) & " has " & boolean'image(ptrs.has(8))
      & " size " & integer'image(ptrs.size);
    local_use;
    local_use;
    wait until d1 and d2 and d3;
    report "done";
    wait;
  end process;
end architecture;
