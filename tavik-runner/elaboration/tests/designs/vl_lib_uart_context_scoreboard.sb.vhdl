library ieee;
use ieee.std_logic_1164.all;
use work.log_pkg.all;

package sb_gpkg is
  generic (type t; function to_str(x : t) return string; scope : string := "sb");
  type sb_t is protected
    procedure push(x : t);
    procedure check(x : t);
    impure function pending return natural;
  end protected;
end package;

package body sb_gpkg is
  type node_t;
  type node_ptr is access node_t;
  type node_t is record
    value : t;
    next_node : node_ptr;
  end record;

  type sb_t is protected body
    variable head, tail : node_ptr := null;
    variable n : natural := 0;

    procedure push(x : t) is
      variable nd : node_ptr := new node_t'(x, null);
    begin
      if tail = null then
        head := nd;
      else
        tail.next_node := nd;
      end if;
      tail := nd;
      n := n + 1;
    end procedure;

    procedure check(x : t) is
      variable nd : node_ptr := head;
    begin
      if nd = null then
        log("unexpected " & to_str(x), ERROR, scope);
        return;
      end if;
      head := nd.next_node;
      if head = null then
        tail := null;
      end if;
      n := n - 1;
      if nd.value = x then
        log("match " & to_str(x), DEBUG, scope);
      else
        log("expected " & to_str(nd.value) & " got " & to_str(x), ERROR, scope);
      end if;
      deallocate(nd);
    end procedure;

    impure function pending return natural is
    begin
      return n;
    end function;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;

package byte_fmt_pkg is
  function byte_str(x : std_logic_vector(7 downto 0)) return string;
end package;

package body byte_fmt_pkg is
  function byte_str(x : std_logic_vector(7 downto 0)) return string is
  begin
    return "0x" & to_hstring(x);
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use work.byte_fmt_pkg.all;

package byte_sb_pkg is new work.sb_gpkg generic map (t => std_logic_vector(7 downto 0), to_str => byte_str,
                                                     scope => "byte_sb");
