-- Library-scale code as test frameworks write it: string functions with many overloads, a logger of
-- protected and access types, an integer vector pointer package over protected storage, a dictionary,
-- generic packages with generic types and subprograms, and a context declaration.
context lib_context is
  library ieee;
  use ieee.std_logic_1164.all;
  use ieee.numeric_std.all;
  library std;
  use std.textio.all;
end context;
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

package string_ops is
  type lines_t is array (natural range <>) of line;
  type string_access_vector is array (natural range <>) of line;
  type string_array_t is array (natural range <>) of line;

  function to_string_repr(value : integer) return string;
  function to_string_repr(value : real) return string;
  function to_string_repr(value : boolean) return string;
  function to_string_repr(value : character) return string;
  function to_string_repr(value : string) return string;
  function to_string_repr(value : std_logic_vector) return string;
  function to_string_repr(value : unsigned) return string;
  function to_string_repr(value : signed) return string;
  function to_string_repr(value : time) return string;
  function to_string_repr(value : bit_vector) return string;

  function hex_image(data : std_logic_vector) return string;
  function hex_image(data : bit_vector) return string;
  function to_lower(s : string) return string;
  function to_upper(s : string) return string;
  function strip(s : string; chars : string := " ") return string;
  function rstrip(s : string; chars : string := " ") return string;
  function lstrip(s : string; chars : string := " ") return string;
  function count(s, substring : string; start : natural := 0; stop : natural := 0) return natural;
  function count(s : string; char : character; start : natural := 0; stop : natural := 0) return natural;
  function find(s, substring : string; start : natural := 0; stop : natural := 0) return natural;
  function find(s : string; char : character; start : natural := 0; stop : natural := 0) return natural;
  function starts_with(s, prefix : string) return boolean;
  function ends_with(s, suffix : string) return boolean;
  function replace(s, old_segment, new_segment : string; max_count : natural := natural'high) return string;
  function replace(s : string; old_char, new_char : character) return string;
  function title(s : string) return string;
  impure function split(s, sep : string; max_split : integer := -1) return lines_t;
  impure function to_integer_string(value : unsigned) return string;
  impure function to_integer_string(value : signed) return string;
  impure function to_integer_string(value : std_logic_vector) return string;
  impure function to_nibble_string(value : unsigned) return string;
  function len(s : string) return natural;
  function "*"(s : string; n : natural) return string;
  function "*"(c : character; n : natural) return string;
end package;

package body string_ops is
  function to_string_repr(value : integer) return string is
  begin
    return integer'image(value);
  end;
  function to_string_repr(value : real) return string is
  begin
    return real'image(value);
  end;
  function to_string_repr(value : boolean) return string is
  begin
    return boolean'image(value);
  end;
  function to_string_repr(value : character) return string is
  begin
    return "'" & value & "'";
  end;
  function to_string_repr(value : string) return string is
  begin
    return '"' & value & '"';
  end;
  function to_string_repr(value : std_logic_vector) return string is
    variable ret : string(1 to value'length);
    alias normalized : std_logic_vector(1 to value'length) is value;
  begin
    for i in normalized'range loop
      ret(i) := std_logic'image(normalized(i))(2);
    end loop;
    return ret;
  end;
  function to_string_repr(value : unsigned) return string is
  begin
    return to_string_repr(std_logic_vector(value));
  end;
  function to_string_repr(value : signed) return string is
  begin
    return to_string_repr(std_logic_vector(value));
  end;
  function to_string_repr(value : time) return string is
  begin
    return time'image(value);
  end;
  function to_string_repr(value : bit_vector) return string is
  begin
    return to_string(value);
  end;

  function hex_image(data : std_logic_vector) return string is
  begin
    return to_hstring(data);
  end;
  function hex_image(data : bit_vector) return string is
  begin
    return to_hstring(data);
  end;

  function to_lower(s : string) return string is
    variable r : string(s'range);
  begin
    for i in s'range loop
      if s(i) >= 'A' and s(i) <= 'Z' then
        r(i) := character'val(character'pos(s(i)) + 32);
      else
        r(i) := s(i);
      end if;
    end loop;
    return r;
  end;
  function to_upper(s : string) return string is
    variable r : string(s'range);
  begin
    for i in s'range loop
      if s(i) >= 'a' and s(i) <= 'z' then
        r(i) := character'val(character'pos(s(i)) - 32);
      else
        r(i) := s(i);
      end if;
    end loop;
    return r;
  end;
  function in_chars(c : character; chars : string) return boolean is
  begin
    for i in chars'range loop
      if chars(i) = c then return true; end if;
    end loop;
    return false;
  end;
  function lstrip(s : string; chars : string := " ") return string is
  begin
    for i in s'range loop
      if not in_chars(s(i), chars) then
        return s(i to s'right);
      end if;
    end loop;
    return "";
  end;
  function rstrip(s : string; chars : string := " ") return string is
  begin
    for i in s'reverse_range loop
      if not in_chars(s(i), chars) then
        return s(s'left to i);
      end if;
    end loop;
    return "";
  end;
  function strip(s : string; chars : string := " ") return string is
  begin
    return lstrip(rstrip(s, chars), chars);
  end;
  function count(s, substring : string; start : natural := 0; stop : natural := 0) return natural is
    variable n : natural := 0;
    variable i : integer := s'low;
  begin
    if substring'length = 0 then return s'length + 1; end if;
    while i <= s'high - substring'length + 1 loop
      if s(i to i + substring'length - 1) = substring then
        n := n + 1;
        i := i + substring'length;
      else
        i := i + 1;
      end if;
    end loop;
    return n;
  end;
  function count(s : string; char : character; start : natural := 0; stop : natural := 0) return natural is
    constant str : string(1 to 1) := (1 => char);
  begin
    return count(s, str, start, stop);
  end;
  function find(s, substring : string; start : natural := 0; stop : natural := 0) return natural is
  begin
    for i in s'low to s'high - substring'length + 1 loop
      if s(i to i + substring'length - 1) = substring then
        return i;
      end if;
    end loop;
    return 0;
  end;
  function find(s : string; char : character; start : natural := 0; stop : natural := 0) return natural is
  begin
    return find(s, (1 => char), start, stop);
  end;
  function starts_with(s, prefix : string) return boolean is
  begin
    if prefix'length > s'length then return false; end if;
    return s(s'low to s'low + prefix'length - 1) = prefix;
  end;
  function ends_with(s, suffix : string) return boolean is
  begin
    if suffix'length > s'length then return false; end if;
    return s(s'high - suffix'length + 1 to s'high) = suffix;
  end;
  function replace(s, old_segment, new_segment : string; max_count : natural := natural'high) return string is
    variable l : line;
    variable i : integer := s'low;
    variable n : natural := 0;
  begin
    while i <= s'high loop
      if n < max_count and i + old_segment'length - 1 <= s'high and s(i to i + old_segment'length - 1) = old_segment then
        write(l, new_segment);
        i := i + old_segment'length;
        n := n + 1;
      else
        write(l, s(i));
        i := i + 1;
      end if;
    end loop;
    if l = null then return ""; end if;
    return l.all;
  end;
  function replace(s : string; old_char, new_char : character) return string is
    variable r : string(s'range) := s;
  begin
    for i in r'range loop
      if r(i) = old_char then r(i) := new_char; end if;
    end loop;
    return r;
  end;
  function title(s : string) return string is
    variable r : string(s'range) := to_lower(s);
  begin
    if r'length > 0 then r(r'left) := to_upper(r(r'left to r'left))(r'left); end if;
    return r;
  end;
  impure function split(s, sep : string; max_split : integer := -1) return lines_t is
    variable ret : lines_t(0 to count(s, sep));
    variable n : natural := 0;
    variable start : integer := s'low;
    variable i : integer := s'low;
  begin
    while i <= s'high - sep'length + 1 loop
      if s(i to i + sep'length - 1) = sep and (max_split < 0 or n < max_split) then
        ret(n) := new string'(s(start to i - 1));
        n := n + 1;
        i := i + sep'length;
        start := i;
      else
        i := i + 1;
      end if;
    end loop;
    ret(n) := new string'(s(start to s'high));
    return ret(0 to n);
  end;
  impure function to_integer_string(value : unsigned) return string is
  begin
    if value'length <= 31 then
      return integer'image(to_integer(value));
    end if;
    return to_hstring(value);
  end;
  impure function to_integer_string(value : signed) return string is
  begin
    if value'length <= 32 then
      return integer'image(to_integer(value));
    end if;
    return to_hstring(value);
  end;
  impure function to_integer_string(value : std_logic_vector) return string is
  begin
    return to_integer_string(unsigned(value));
  end;
  impure function to_nibble_string(value : unsigned) return string is
    variable r : line;
  begin
    for i in value'range loop
      write(r, std_logic'image(value(i))(2));
      if i mod 4 = 0 and i /= value'right then write(r, '_'); end if;
    end loop;
    return r.all;
  end;
  function len(s : string) return natural is
  begin
    return s'length;
  end;
  function "*"(s : string; n : natural) return string is
    variable r : string(1 to s'length * n);
  begin
    for i in 0 to n - 1 loop
      r(i * s'length + 1 to (i + 1) * s'length) := s;
    end loop;
    return r;
  end;
  function "*"(c : character; n : natural) return string is
  begin
    return (1 to n => c);
  end;
end package body;
package codec_pkg is
  function encode(data : integer) return string;
  function decode(code : string) return integer;
end package;
package body codec_pkg is
  function encode(data : integer) return string is
    variable r : string(1 to 4);
    variable v : integer := data;
  begin
    for i in 1 to 4 loop
      r(i) := character'val(v mod 256);
      v := v / 256;
    end loop;
    return r;
  end;
  function decode(code : string) return integer is
    variable r : integer := 0;
  begin
    for i in code'reverse_range loop
      r := r * 256 + character'pos(code(i));
    end loop;
    return r;
  end;
end package body;

package integer_vector_ptr_pkg is
  subtype index_t is integer range -1 to integer'high;
  type integer_vector_ptr_t is record
    ref : index_t;
  end record;
  constant null_ptr : integer_vector_ptr_t := (ref => -1);
  alias ptr_t is integer_vector_ptr_t;
  subtype val_t is integer;
  type integer_vector_ptr_vec_t is array (natural range <>) of integer_vector_ptr_t;

  impure function new_integer_vector_ptr(length : natural := 0; value : val_t := 0) return ptr_t;
  procedure deallocate(ptr : ptr_t);
  impure function length(ptr : ptr_t) return integer;
  procedure set(ptr : ptr_t; index : natural; value : val_t);
  impure function get(ptr : ptr_t; index : natural) return val_t;
  procedure reallocate(ptr : ptr_t; length : natural; value : val_t := 0);
  procedure resize(ptr : ptr_t; length : natural; drop : natural := 0; value : val_t := 0);
  function to_integer(value : ptr_t) return integer;
  impure function to_integer_vector_ptr(value : val_t) return ptr_t;
  function encode(data : ptr_t) return string;
  function decode(code : string) return ptr_t;
  alias encode_integer_vector_ptr_t is encode[ptr_t return string];
  alias decode_integer_vector_ptr_t is decode[string return ptr_t];
  constant integer_vector_ptr_t_code_length : positive := 4;
end package;

use work.codec_pkg.all;
package body integer_vector_ptr_pkg is
  type integer_vector_access_t is access integer_vector;
  type integer_vector_access_vector_t is array (natural range <>) of integer_vector_access_t;
  type integer_vector_access_vector_access_t is access integer_vector_access_vector_t;

  type storage_t is protected
    impure function new_ptr(length : natural; value : val_t) return natural;
    procedure free(ref : natural);
    impure function length(ref : natural) return integer;
    procedure set(ref : natural; index : natural; value : val_t);
    impure function get(ref : natural; index : natural) return val_t;
    procedure reallocate(ref : natural; length : natural; value : val_t);
    procedure resize(ref : natural; length : natural; drop : natural; value : val_t);
  end protected;

  type storage_t is protected body
    variable ptrs : integer_vector_access_vector_access_t := null;
    variable current_index : integer := 0;

    impure function new_ptr(length : natural; value : val_t) return natural is
      variable old_ptrs : integer_vector_access_vector_access_t;
    begin
      if ptrs = null then
        ptrs := new integer_vector_access_vector_t'(0 to 15 => null);
      elsif current_index > ptrs'high then
        old_ptrs := ptrs;
        ptrs := new integer_vector_access_vector_t'(0 to ptrs'length * 2 - 1 => null);
        for i in old_ptrs'range loop
          ptrs(i) := old_ptrs(i);
        end loop;
        deallocate(old_ptrs);
      end if;
      ptrs(current_index) := new integer_vector'(0 to length - 1 => value);
      current_index := current_index + 1;
      return current_index - 1;
    end;
    procedure free(ref : natural) is
    begin
      deallocate(ptrs(ref));
      ptrs(ref) := null;
    end;
    impure function length(ref : natural) return integer is
    begin
      return ptrs(ref)'length;
    end;
    procedure set(ref : natural; index : natural; value : val_t) is
    begin
      ptrs(ref)(index) := value;
    end;
    impure function get(ref : natural; index : natural) return val_t is
    begin
      return ptrs(ref)(index);
    end;
    procedure reallocate(ref : natural; length : natural; value : val_t) is
    begin
      deallocate(ptrs(ref));
      ptrs(ref) := new integer_vector'(0 to length - 1 => value);
    end;
    procedure resize(ref : natural; length : natural; drop : natural; value : val_t) is
      variable old_ptr, new_ptr : integer_vector_access_t;
      variable min_length : natural := length;
    begin
      new_ptr := new integer_vector'(0 to length - 1 => value);
      old_ptr := ptrs(ref);
      if min_length > old_ptr'length - drop then
        min_length := old_ptr'length - drop;
      end if;
      for i in 0 to min_length - 1 loop
        new_ptr(i) := old_ptr(drop + i);
      end loop;
      ptrs(ref) := new_ptr;
      deallocate(old_ptr);
    end;
  end protected body;

  shared variable storage : storage_t;

  impure function new_integer_vector_ptr(length : natural := 0; value : val_t := 0) return ptr_t is
  begin
    return (ref => storage.new_ptr(length, value));
  end;
  procedure deallocate(ptr : ptr_t) is
  begin
    storage.free(ptr.ref);
  end;
  impure function length(ptr : ptr_t) return integer is
  begin
    return storage.length(ptr.ref);
  end;
  procedure set(ptr : ptr_t; index : natural; value : val_t) is
  begin
    storage.set(ptr.ref, index, value);
  end;
  impure function get(ptr : ptr_t; index : natural) return val_t is
  begin
    return storage.get(ptr.ref, index);
  end;
  procedure reallocate(ptr : ptr_t; length : natural; value : val_t := 0) is
  begin
    storage.reallocate(ptr.ref, length, value);
  end;
  procedure resize(ptr : ptr_t; length : natural; drop : natural := 0; value : val_t := 0) is
  begin
    storage.resize(ptr.ref, length, drop, value);
  end;

  function to_integer(value : ptr_t) return integer is
  begin
    return value.ref;
  end;

  impure function to_integer_vector_ptr(value : val_t) return ptr_t is
  begin
    return (ref => value);
  end;

  function encode(data : ptr_t) return string is
  begin
    return encode(data.ref);
  end;

  function decode(code : string) return ptr_t is
    variable ret_val : ptr_t;
  begin
    ret_val.ref := decode(code);
    return ret_val;
  end;
end package body;
package counter_pkg is
  type natural_counter_t is protected
    procedure increment(by : natural := 1);
    impure function value return natural;
  end protected natural_counter_t;
end package;
package body counter_pkg is
  type natural_counter_t is protected body
    variable n : natural := 0;
    procedure increment(by : natural := 1) is begin n := n + by; end procedure increment;
    impure function value return natural is begin return n; end function value;
  end protected body natural_counter_t;
end package body;
use std.textio.all;
library work;
use work.string_ops.all;

package log_levels_pkg is
  type log_level_t is (null_log_level, trace, debug, pass, info, warning, error, failure);
  subtype alert_log_level_t is log_level_t range warning to failure;
  type log_level_vec_t is array (natural range <>) of log_level_t;
  constant all_levels : log_level_vec_t := (trace, debug, pass, info, warning, error, failure);
  function get_name(level : log_level_t) return string;
  function is_valid(level : log_level_t) return boolean;
end package;

package body log_levels_pkg is
  function get_name(level : log_level_t) return string is
  begin
    return log_level_t'image(level);
  end;
  function is_valid(level : log_level_t) return boolean is
  begin
    return level /= null_log_level;
  end;
end package body;

use std.textio.all;
use work.log_levels_pkg.all;
package logger_pkg is
  type log_entry_t;
  type log_entry_ptr_t is access log_entry_t;
  type log_entry_t is record
    msg : line;
    level : log_level_t;
    next_entry : log_entry_ptr_t;
  end record;

  type logger_t is protected
    procedure set_name(name : string);
    impure function get_name return string;
    procedure log(msg : string; level : log_level_t := info);
    procedure set_stop_count(level : alert_log_level_t; value : natural);
    impure function get_log_count(level : log_level_t) return natural;
    impure function get_log_count return natural;
    procedure reset_log_count(level : log_level_t := null_log_level);
    impure function entry_count return natural;
  end protected;

  type logger_vec_t is array (natural range <>) of log_level_t;

  shared variable default_logger : logger_t;

  procedure info(msg : string);
  procedure warning(msg : string);
  procedure error(logger : inout logger_t; msg : string);
  procedure check(expr : boolean; msg : string := "Check failed"; level : log_level_t := error);
  procedure check_equal(got, expected : integer; msg : string := "Equality check failed");
  procedure check_equal(got, expected : string; msg : string := "Equality check failed");
  procedure check_equal(got, expected : bit_vector; msg : string := "Equality check failed");
end package;

package body logger_pkg is
  type logger_t is protected body
    variable name_v : line := new string'("default");
    type count_array_t is array (log_level_t) of natural;
    variable counts : count_array_t := (others => 0);
    variable stop_counts : count_array_t := (others => natural'high);
    variable first, last : log_entry_ptr_t := null;

    procedure set_name(name : string) is
    begin
      deallocate(name_v);
      name_v := new string'(name);
    end;
    impure function get_name return string is
    begin
      return name_v.all;
    end;
    procedure log(msg : string; level : log_level_t := info) is
      variable l : line;
      variable e : log_entry_ptr_t;
    begin
      counts(level) := counts(level) + 1;
      write(l, time'image(now) & " - " & name_v.all & " - " & get_name(level) & " - " & msg);
      e := new log_entry_t'(msg => new string'(msg), level => level, next_entry => null);
      if last = null then first := e; else last.next_entry := e; end if;
      last := e;
      writeline(output, l);
      if counts(level) >= stop_counts(level) then
        report "stop count reached" severity failure;
      end if;
    end;
    procedure set_stop_count(level : alert_log_level_t; value : natural) is
    begin
      stop_counts(level) := value;
    end;
    impure function get_log_count(level : log_level_t) return natural is
    begin
      return counts(level);
    end;
    impure function get_log_count return natural is
      variable total : natural := 0;
    begin
      for l in counts'range loop
        total := total + counts(l);
      end loop;
      return total;
    end;
    procedure reset_log_count(level : log_level_t := null_log_level) is
    begin
      if level = null_log_level then
        counts := (others => 0);
      else
        counts(level) := 0;
      end if;
    end;
    impure function entry_count return natural is
      variable n : natural := 0;
      variable e : log_entry_ptr_t := first;
    begin
      while e /= null loop
        n := n + 1;
        e := e.next_entry;
      end loop;
      return n;
    end;
  end protected body;

  procedure info(msg : string) is
  begin
    default_logger.log(msg, info);
  end;
  procedure warning(msg : string) is
  begin
    default_logger.log(msg, warning);
  end;
  procedure error(logger : inout logger_t; msg : string) is
  begin
    logger.log(msg, error);
  end;
  procedure check(expr : boolean; msg : string := "Check failed"; level : log_level_t := error) is
  begin
    if not expr then
      default_logger.log(msg, level);
    else
      default_logger.log("ok", pass);
    end if;
  end;
  procedure check_equal(got, expected : integer; msg : string := "Equality check failed") is
  begin
    check(got = expected, msg & " - Got " & integer'image(got) & ". Expected " & integer'image(expected) & ".");
  end;
  procedure check_equal(got, expected : string; msg : string := "Equality check failed") is
  begin
    check(got = expected, msg & " - Got " & got & ". Expected " & expected & ".");
  end;
  procedure check_equal(got, expected : bit_vector; msg : string := "Equality check failed") is
  begin
    check(got = expected, msg & " - Got " & to_string(got) & ". Expected " & to_string(expected) & ".");
  end;
end package body;
use work.counter_pkg.natural_counter_t;
use std.textio.all;
package dict_pkg is
  type dict_t is protected
    procedure set(key, value : string);
    impure function get(key : string) return string;
    impure function has_key(key : string) return boolean;
    procedure remove(key : string);
    impure function num_keys return natural;
    procedure clear;
  end protected;
  impure function new_dict_name(prefix : string := "dict") return string;
end package;

package body dict_pkg is
  shared variable name_counter : natural_counter_t;
  type dict_t is protected body
    type item_t;
    type item_ptr_t is access item_t;
    type item_t is record
      key : line;
      value : line;
      next_item : item_ptr_t;
    end record;
    type bucket_array_t is array (natural range <>) of item_ptr_t;
    variable buckets : bucket_array_t(0 to 63) := (others => null);
    variable count : natural := 0;

    impure function hash(key : string) return natural is
      variable h : natural := 5381;
    begin
      for i in key'range loop
        h := (h * 33 + character'pos(key(i))) mod 2 ** 24;
      end loop;
      return h mod buckets'length;
    end;

    impure function find(key : string) return item_ptr_t is
      variable item : item_ptr_t := buckets(hash(key));
    begin
      while item /= null loop
        if item.key.all = key then
          return item;
        end if;
        item := item.next_item;
      end loop;
      return null;
    end;

    procedure set(key, value : string) is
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
    end;

    impure function get(key : string) return string is
      variable item : item_ptr_t := find(key);
    begin
      assert item /= null report "key " & key & " not found" severity failure;
      return item.value.all;
    end;

    impure function has_key(key : string) return boolean is
    begin
      return find(key) /= null;
    end;

    procedure remove(key : string) is
      constant b : natural := hash(key);
      variable item, prev : item_ptr_t;
    begin
      item := buckets(b);
      while item /= null loop
        if item.key.all = key then
          if prev = null then buckets(b) := item.next_item; else prev.next_item := item.next_item; end if;
          deallocate(item.key);
          deallocate(item.value);
          deallocate(item);
          count := count - 1;
          return;
        end if;
        prev := item;
        item := item.next_item;
      end loop;
    end;

    impure function num_keys return natural is
    begin
      return count;
    end;

    procedure clear is
      variable item, next_item : item_ptr_t;
    begin
      for i in buckets'range loop
        item := buckets(i);
        while item /= null loop
          next_item := item.next_item;
          deallocate(item.key);
          deallocate(item.value);
          deallocate(item);
          item := next_item;
        end loop;
        buckets(i) := null;
      end loop;
      count := 0;
    end;
  end protected body;

  impure function new_dict_name(prefix : string := "dict") return string is
  begin
    name_counter.increment;
    return prefix & "_" & integer'image(name_counter.value);
  end;
end package body;
package queue_generic_pkg is
  generic (
    type element_t;
    constant default_value : element_t;
    function to_string(value : element_t) return string is <>;
    function "="(l, r : element_t) return boolean is <>
  );
  type queue_t is protected
    procedure push(value : element_t);
    impure function pop return element_t;
    impure function peek return element_t;
    impure function length return natural;
    impure function is_empty return boolean;
    impure function contains(value : element_t) return boolean;
    impure function image return string;
  end protected;
end package;

package body queue_generic_pkg is
  type queue_t is protected body
    type element_array_t is array (natural range <>) of element_t;
    type element_array_ptr_t is access element_array_t;
    variable data : element_array_ptr_t := new element_array_t(0 to 3);
    variable head, tail, count : natural := 0;

    procedure grow is
      variable old : element_array_ptr_t := data;
    begin
      data := new element_array_t(0 to old'length * 2 - 1);
      for i in 0 to count - 1 loop
        data(i) := old((head + i) mod old'length);
      end loop;
      head := 0;
      tail := count;
      deallocate(old);
    end;

    procedure push(value : element_t) is
    begin
      if count = data'length then grow; end if;
      data(tail) := value;
      tail := (tail + 1) mod data'length;
      count := count + 1;
    end;

    impure function pop return element_t is
      variable r : element_t;
    begin
      if count = 0 then return default_value; end if;
      r := data(head);
      head := (head + 1) mod data'length;
      count := count - 1;
      return r;
    end;

    impure function peek return element_t is
    begin
      if count = 0 then return default_value; end if;
      return data(head);
    end;

    impure function length return natural is
    begin
      return count;
    end;

    impure function is_empty return boolean is
    begin
      return count = 0;
    end;

    impure function contains(value : element_t) return boolean is
    begin
      for i in 0 to count - 1 loop
        if data((head + i) mod data'length) = value then return true; end if;
      end loop;
      return false;
    end;

    impure function image return string is
      impure function image_from(i : natural) return string is
      begin
        if i >= count then return ""; end if;
        if i = count - 1 then return to_string(data((head + i) mod data'length)); end if;
        return to_string(data((head + i) mod data'length)) & ", " & image_from(i + 1);
      end;
    begin
      return "[" & image_from(0) & "]";
    end;
  end protected body;
end package body;

package scoreboard_generic_pkg is
  generic (
    type expected_t;
    type actual_t;
    function match(act : actual_t; exp : expected_t) return boolean;
    function expected_to_string(value : expected_t) return string;
    function actual_to_string(value : actual_t) return string
  );
  procedure check_one(act : actual_t; exp : expected_t; variable errors : inout natural);
end package;

package body scoreboard_generic_pkg is
  procedure check_one(act : actual_t; exp : expected_t; variable errors : inout natural) is
  begin
    if not match(act, exp) then
      errors := errors + 1;
      report "mismatch: got " & actual_to_string(act) & " expected " & expected_to_string(exp) severity error;
    end if;
  end;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package int_queue_pkg is new work.queue_generic_pkg
  generic map (element_t => integer, default_value => integer'low, to_string => integer'image);

library ieee;
use ieee.std_logic_1164.all;
package slv_queue_pkg is new work.queue_generic_pkg
  generic map (element_t => std_logic_vector(7 downto 0), default_value => (others => 'U'));

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package sb_slv_pkg is new work.scoreboard_generic_pkg
  generic map (expected_t => std_logic_vector, actual_t => std_logic_vector,
               match => std_match, expected_to_string => to_hstring, actual_to_string => to_hstring);
library ieee;
context work.lib_context;
use work.string_ops.all;
use work.integer_vector_ptr_pkg.all;
use work.log_levels_pkg.all;
use work.logger_pkg.all;
use work.dict_pkg.all;
use work.int_queue_pkg.all;
use work.sb_slv_pkg.all;

entity tb is
  generic (runner_cfg : string := "enabled_test_cases : all");
end entity;

architecture tb of tb is
  shared variable log : logger_t;
  shared variable d : dict_t;
  shared variable q : queue_t;
  shared variable sq : work.slv_queue_pkg.queue_t;
  signal clk : std_logic := '0';
  signal data : unsigned(7 downto 0) := x"00";
begin
  clk <= not clk after 5 ns when now < 200 ns;

  process (clk)
  begin
    if rising_edge(clk) then
      data <= data + 1;
    end if;
  end process;

  main : process
    variable ptr : integer_vector_ptr_t;
    variable parts : lines_t(0 to 10);
    variable errors : natural := 0;
    variable l : line;
  begin
    log.set_name("tb");
    log.log("starting " & runner_cfg, info);
    ptr := new_integer_vector_ptr(4, 7);
    set(ptr, 2, 42);
    resize(ptr, 8);
    check_equal(get(ptr, 2), 42);
    check_equal(length(ptr), 8);
    check_equal(to_lower("HeLLo"), "hello");
    check_equal(strip("  ab  "), "ab");
    check_equal(replace("a.b.c", ".", "::"), "a::b::c");
    check_equal(count("a,b,,c", ","), 3);
    check_equal(title("hELLO"), "Hello");
    check_equal("ab" * 3, "ababab");
    check(starts_with(runner_cfg, "enabled"));
    check(ends_with(runner_cfg, "all"));
    check_equal(to_string_repr(std_logic_vector'("01XZ")), "01XZ");
    check_equal(hex_image(std_logic_vector'(x"a5")), "A5");
    check_equal(to_integer_string(unsigned'(x"ff")), "255");
    parts(0 to 2) := split("x,y,z", ",");
    check_equal(parts(1).all, "y");
    d.set("k1", "v1");
    d.set("k2", "v2");
    d.set("k1", "v3");
    check_equal(d.get("k1"), "v3");
    check_equal(d.num_keys, 2);
    d.remove("k2");
    check(not d.has_key("k2"));
    check_equal(new_dict_name, "dict_1");
    for i in 1 to 10 loop
      q.push(i * i);
    end loop;
    check_equal(q.pop, 1);
    check(q.contains(100));
    check_equal(q.length, 9);
    sq.push(x"12");
    sq.push(std_logic_vector(data));
    check_one(sq.pop, x"12", errors);
    wait until rising_edge(clk);
    wait until rising_edge(clk);
    check_one(std_logic_vector(data), "000000--", errors);
    check_equal(errors, 0);
    write(l, q.image);
    writeline(output, l);
    info("done: " & integer'image(log.get_log_count) & " entries in tb log, " & integer'image(default_logger.get_log_count(pass)) & " passes");
    check_equal(default_logger.get_log_count(error), 0);
    std.env.finish;
  end process;
end architecture;
