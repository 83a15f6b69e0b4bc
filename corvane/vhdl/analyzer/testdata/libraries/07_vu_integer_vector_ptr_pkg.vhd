-- library vu
-- integer_vector_ptr_pkg: a protected store of access values behind records of indices
package integer_vector_ptr_pkg is
  subtype index_t is integer range -1 to integer'high;
  type integer_vector_ptr_t is record
    ref : index_t;
  end record;
  constant null_ptr : integer_vector_ptr_t := (ref => -1);
  type integer_vector_access_t is access integer_vector;
  type integer_vector_access_vector_t is array (natural range <>) of integer_vector_access_t;
  type integer_vector_access_vector_access_t is access integer_vector_access_vector_t;

  type prot_storage_t is protected
    impure function new_vector (length : natural := 0; value : integer := 0) return natural;
    procedure deallocate (ref : natural);
    impure function length (ref : natural) return integer;
    procedure set (ref : natural; index : natural; value : integer);
    impure function get (ref : natural; index : natural) return integer;
    procedure reallocate (ref : natural; length : natural; value : integer := 0);
    procedure resize (ref : natural; length : natural; drop : natural := 0; value : integer := 0);
  end protected;

  impure function new_integer_vector_ptr (length : natural := 0; value : integer := 0) return integer_vector_ptr_t;
  impure function new_integer_vector_ptr (value : integer_vector) return integer_vector_ptr_t;
  procedure deallocate (ptr : integer_vector_ptr_t);
  impure function length (ptr : integer_vector_ptr_t) return integer;
  procedure set (ptr : integer_vector_ptr_t; index : natural; value : integer);
  impure function get (ptr : integer_vector_ptr_t; index : natural) return integer;
  procedure reallocate (ptr : integer_vector_ptr_t; length : natural; value : integer := 0);
  procedure resize (ptr : integer_vector_ptr_t; length : natural; drop : natural := 0; value : integer := 0);
  impure function to_integer_vector (ptr : integer_vector_ptr_t) return integer_vector;
  function to_integer (value : integer_vector_ptr_t) return integer;
  impure function to_integer_vector_ptr (value : integer) return integer_vector_ptr_t;
  function "=" (l, r : integer_vector_ptr_t) return boolean;
  alias ivp_t is integer_vector_ptr_t;
  alias new_ivp is new_integer_vector_ptr [natural, integer return integer_vector_ptr_t];
end package;

package body integer_vector_ptr_pkg is
  type prot_storage_t is protected body
    variable current_index : integer := 0;
    variable ptrs : integer_vector_access_vector_access_t := null;

    impure function new_vector (length : natural := 0; value : integer := 0) return natural is
      variable old_ptrs : integer_vector_access_vector_access_t;
    begin
      if ptrs = null then
        ptrs := new integer_vector_access_vector_t'(0 => null);
      elsif current_index > ptrs'high then
        old_ptrs := ptrs;
        ptrs := new integer_vector_access_vector_t'(0 to ptrs'length * 2 - 1 => null);
        ptrs(old_ptrs'range) := old_ptrs.all;
        deallocate(old_ptrs);
      end if;
      ptrs(current_index) := new integer_vector'(0 to length - 1 => value);
      current_index := current_index + 1;
      return current_index - 1;
    end function;

    procedure deallocate (ref : natural) is
    begin
      deallocate(ptrs(ref));
      ptrs(ref) := null;
    end procedure;

    impure function length (ref : natural) return integer is
    begin
      return ptrs(ref)'length;
    end function;

    procedure set (ref : natural; index : natural; value : integer) is
    begin
      ptrs(ref)(index) := value;
    end procedure;

    impure function get (ref : natural; index : natural) return integer is
    begin
      return ptrs(ref)(index);
    end function;

    procedure reallocate (ref : natural; length : natural; value : integer := 0) is
      variable old_ptr, new_ptr : integer_vector_access_t;
    begin
      deallocate(ptrs(ref));
      ptrs(ref) := new integer_vector'(0 to length - 1 => value);
    end procedure;

    procedure resize (ref : natural; length : natural; drop : natural := 0; value : integer := 0) is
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
    end procedure;
  end protected body;

  shared variable storage : prot_storage_t;

  impure function new_integer_vector_ptr (length : natural := 0; value : integer := 0) return integer_vector_ptr_t is
  begin
    return (ref => storage.new_vector(length, value));
  end function;

  impure function new_integer_vector_ptr (value : integer_vector) return integer_vector_ptr_t is
    variable result : integer_vector_ptr_t := new_integer_vector_ptr(value'length);
    alias normalized : integer_vector(0 to value'length - 1) is value;
  begin
    for i in normalized'range loop
      set(result, i, normalized(i));
    end loop;
    return result;
  end function;

  procedure deallocate (ptr : integer_vector_ptr_t) is
  begin
    storage.deallocate(ptr.ref);
  end procedure;

  impure function length (ptr : integer_vector_ptr_t) return integer is
  begin
    return storage.length(ptr.ref);
  end function;

  procedure set (ptr : integer_vector_ptr_t; index : natural; value : integer) is
  begin
    storage.set(ptr.ref, index, value);
  end procedure;

  impure function get (ptr : integer_vector_ptr_t; index : natural) return integer is
  begin
    return storage.get(ptr.ref, index);
  end function;

  procedure reallocate (ptr : integer_vector_ptr_t; length : natural; value : integer := 0) is
  begin
    storage.reallocate(ptr.ref, length, value);
  end procedure;

  procedure resize (ptr : integer_vector_ptr_t; length : natural; drop : natural := 0; value : integer := 0) is
  begin
    storage.resize(ptr.ref, length, drop, value);
  end procedure;

  impure function to_integer_vector (ptr : integer_vector_ptr_t) return integer_vector is
    variable result : integer_vector(0 to length(ptr) - 1);
  begin
    for i in result'range loop
      result(i) := get(ptr, i);
    end loop;
    return result;
  end function;

  function to_integer (value : integer_vector_ptr_t) return integer is
  begin
    return value.ref;
  end function;

  impure function to_integer_vector_ptr (value : integer) return integer_vector_ptr_t is
  begin
    return (ref => value);
  end function;

  function "=" (l, r : integer_vector_ptr_t) return boolean is
  begin
    return l.ref = r.ref;
  end function;
end package body;
