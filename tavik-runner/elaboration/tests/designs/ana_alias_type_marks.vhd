-- Aliases of types as type marks, as pointer packages declare their element type: the return type and
-- parameters of functions and methods, a variable, and attributes through the alias.
package ptr_pkg is
  alias val_t is integer;
  alias flag_t is boolean;
  type storage_t is protected
    procedure set(index : natural; value : val_t);
    impure function get(index : natural) return val_t;
  end protected;
  impure function get(index : natural) return val_t;
  procedure set(index : natural; value : val_t);
  function is_set(value : val_t) return flag_t;
end;

package body ptr_pkg is
  type storage_t is protected body
    variable data : integer_vector(0 to 3) := (others => 0);
    procedure set(index : natural; value : val_t) is
    begin
      data(index) := value;
    end;
    impure function get(index : natural) return val_t is
    begin
      return data(index);
    end;
  end protected body;

  shared variable storage : storage_t;

  impure function get(index : natural) return val_t is
  begin
    return storage.get(index);
  end;

  procedure set(index : natural; value : val_t) is
  begin
    storage.set(index, value);
  end;

  function is_set(value : val_t) return flag_t is
  begin
    return value /= 0;
  end;
end;

use work.ptr_pkg.all;
entity tb is end;
architecture a of tb is
begin
  process
    variable v : val_t := val_t'low;
  begin
    set(1, 42);
    v := get(1) + 1;
    report "get " & integer'image(get(1)) & " v " & integer'image(v) & " set " & boolean'image(is_set(get(2))) &
           " high " & integer'image(val_t'high);
    wait;
  end process;
end;
