-- Pools of strings and integer vectors reached by integer handles, grown by reallocation.
package ptr_pkg is
  type ptr_t is record
    id : integer;
  end record;
  constant null_ptr : ptr_t := (id => -1);

  type string_access is access string;
  type string_access_vector is array (natural range <>) of string_access;
  type string_access_vector_access is access string_access_vector;

  type string_pool_t is protected
    impure function new_ptr(value : string := "") return ptr_t;
    procedure deallocate(ptr : inout ptr_t);
    procedure reallocate(ptr : ptr_t; value : string);
    procedure resize(ptr : ptr_t; len : natural; drop : natural := 0);
    impure function get(ptr : ptr_t; index : positive) return character;
    procedure set(ptr : ptr_t; index : positive; value : character);
    impure function length(ptr : ptr_t) return integer;
    impure function to_str(ptr : ptr_t) return string;
    impure function capacity return natural;
    impure function live return natural;
  end protected;

  type integer_vector_access is access integer_vector;
  type ivec_access_vector is array (natural range <>) of integer_vector_access;
  type ivec_access_vector_access is access ivec_access_vector;

  type ivec_pool_t is protected
    impure function new_ptr(len : natural := 0; value : integer := 0) return ptr_t;
    procedure deallocate(ptr : inout ptr_t);
    procedure resize(ptr : ptr_t; len : natural; value : integer := 0);
    impure function get(ptr : ptr_t; index : natural) return integer;
    procedure set(ptr : ptr_t; index : natural; value : integer);
    impure function length(ptr : ptr_t) return integer;
    impure function sum(ptr : ptr_t) return integer;
  end protected;

  function to_string(ptr : ptr_t) return string;
  shared variable strings : string_pool_t;
  shared variable ivecs : ivec_pool_t;
end package;

package body ptr_pkg is
  function to_string(ptr : ptr_t) return string is
  begin
    if ptr.id < 0 then
      return "ptr(null)";
    end if;
    return "ptr(" & integer'image(ptr.id) & ")";
  end function;

  type string_pool_t is protected body
    variable slots : string_access_vector_access := null;
    variable used : natural := 0;
    variable alive : natural := 0;

    procedure grow is
      variable old : string_access_vector_access := slots;
    begin
      if slots = null then
        slots := new string_access_vector(0 to 1);
        return;
      end if;
      slots := new string_access_vector(0 to 2 * old'length - 1);
      for i in old'range loop
        slots(i) := old(i);
      end loop;
      deallocate(old);
    end procedure;

    impure function new_ptr(value : string := "") return ptr_t is
    begin
      if slots = null or used > slots'high then
        grow;
      end if;
      slots(used) := new string'(value);
      used := used + 1;
      alive := alive + 1;
      return (id => used - 1);
    end function;

    procedure deallocate(ptr : inout ptr_t) is
    begin
      deallocate(slots(ptr.id));
      alive := alive - 1;
      ptr := null_ptr;
    end procedure;

    procedure reallocate(ptr : ptr_t; value : string) is
      variable n : string(1 to value'length) := value;
    begin
      deallocate(slots(ptr.id));
      slots(ptr.id) := new string'(n);
    end procedure;

    procedure resize(ptr : ptr_t; len : natural; drop : natural := 0) is
      variable old : string_access := slots(ptr.id);
      variable n : natural := old'length - drop;
    begin
      if len < n then
        n := len;
      end if;
      slots(ptr.id) := new string(1 to len);
      for i in 1 to len loop
        slots(ptr.id)(i) := NUL;
      end loop;
      slots(ptr.id)(1 to n) := old(drop + 1 to drop + n);
      deallocate(old);
    end procedure;

    impure function get(ptr : ptr_t; index : positive) return character is
    begin
      return slots(ptr.id)(index);
    end function;

    procedure set(ptr : ptr_t; index : positive; value : character) is
    begin
      slots(ptr.id)(index) := value;
    end procedure;

    impure function length(ptr : ptr_t) return integer is
    begin
      if slots(ptr.id) = null then
        return -1;
      end if;
      return slots(ptr.id)'length;
    end function;

    impure function to_str(ptr : ptr_t) return string is
    begin
      return slots(ptr.id).all;
    end function;

    impure function capacity return natural is
    begin
      if slots = null then
        return 0;
      end if;
      return slots'length;
    end function;

    impure function live return natural is
    begin
      return alive;
    end function;
  end protected body;

  type ivec_pool_t is protected body
    variable slots : ivec_access_vector_access := new ivec_access_vector(0 to 0);
    variable used : natural := 0;

    impure function new_ptr(len : natural := 0; value : integer := 0) return ptr_t is
      variable old : ivec_access_vector_access;
    begin
      if used > slots'high then
        old := slots;
        slots := new ivec_access_vector(0 to old'length + 2);
        slots(old'range) := old.all;
        deallocate(old);
      end if;
      slots(used) := new integer_vector'(0 to len - 1 => value);
      used := used + 1;
      return (id => used - 1);
    end function;

    procedure deallocate(ptr : inout ptr_t) is
    begin
      deallocate(slots(ptr.id));
      ptr := null_ptr;
    end procedure;

    procedure resize(ptr : ptr_t; len : natural; value : integer := 0) is
      variable old : integer_vector_access := slots(ptr.id);
      variable n : integer_vector(0 to len - 1) := (others => value);
    begin
      for i in 0 to minimum(len, old'length) - 1 loop
        n(i) := old(i);
      end loop;
      deallocate(old);
      slots(ptr.id) := new integer_vector'(n);
    end procedure;

    impure function get(ptr : ptr_t; index : natural) return integer is
    begin
      return slots(ptr.id)(index);
    end function;

    procedure set(ptr : ptr_t; index : natural; value : integer) is
    begin
      slots(ptr.id)(index) := value;
    end procedure;

    impure function length(ptr : ptr_t) return integer is
    begin
      return slots(ptr.id)'length;
    end function;

    impure function sum(ptr : ptr_t) return integer is
      variable s : integer := 0;
    begin
      for i in slots(ptr.id)'range loop
        s := s + slots(ptr.id)(i);
      end loop;
      return s;
    end function;
  end protected body;
end package body;

use std.textio.all;
use work.ptr_pkg.all;

entity tb is
end entity;

architecture sim of tb is
begin
  process
    variable l : line;
    variable p : ptr_t;
    variable ps : ptr_t;
    variable handles : integer_vector(0 to 6);
    variable iv, iw : ptr_t;
  begin
    write(l, string'("null: ") & to_string(null_ptr) & " cap=" & integer'image(strings.capacity));
    writeline(output, l);
    for i in handles'range loop
      p := strings.new_ptr("s" & integer'image(i * 11));
      handles(i) := p.id;
      write(l, to_string(p) & "=" & strings.to_str(p) & " len=" & integer'image(strings.length(p))
        & " cap=" & integer'image(strings.capacity));
      writeline(output, l);
    end loop;
    ps := (id => handles(3));
    strings.reallocate(ps, "hello world");
    strings.set(ps, 1, 'H');
    write(l, strings.to_str(ps) & " 7th=" & strings.get(ps, 7));
    writeline(output, l);
    strings.resize(ps, 5, drop => 6);
    write(l, "after drop: '" & strings.to_str(ps) & "' len=" & integer'image(strings.length(ps)));
    writeline(output, l);
    strings.resize(ps, 8);
    write(l, string'("padded len=") & integer'image(strings.length(ps)) & " last pos="
      & integer'image(character'pos(strings.get(ps, 8))));
    writeline(output, l);
    p := (id => handles(5));
    strings.deallocate(p);
    write(l, "freed -> " & to_string(p) & " live=" & integer'image(strings.live)
      & " len(5)=" & integer'image(strings.length((id => handles(5)))));
    writeline(output, l);
    p := strings.new_ptr;
    write(l, "empty " & to_string(p) & " len=" & integer'image(strings.length(p)));
    writeline(output, l);

    iv := ivecs.new_ptr(4, 7);
    for i in 0 to 3 loop
      ivecs.set(iv, i, ivecs.get(iv, i) * (i + 1));
    end loop;
    write(l, "ivec " & to_string(iv) & " len=" & integer'image(ivecs.length(iv)) & " sum="
      & integer'image(ivecs.sum(iv)));
    writeline(output, l);
    ivecs.resize(iv, 6, -1);
    write(l, "resized len=" & integer'image(ivecs.length(iv)) & " sum=" & integer'image(ivecs.sum(iv)));
    writeline(output, l);
    for k in 1 to 5 loop
      iw := ivecs.new_ptr(k, k);
      write(l, to_string(iw) & ":" & integer'image(ivecs.sum(iw)) & " ");
    end loop;
    writeline(output, l);
    ivecs.resize(iv, 2);
    write(l, "shrunk sum=" & integer'image(ivecs.sum(iv)));
    writeline(output, l);
    ivecs.deallocate(iv);
    write(l, "iv now " & to_string(iv));
    writeline(output, l);
    -- Reading a freed slot is an error.
    report "get of a freed string";
    write(l, strings.to_str((id => handles(5))));
    writeline(output, l);
    wait;
  end process;
end architecture;
