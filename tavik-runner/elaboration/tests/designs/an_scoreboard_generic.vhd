-- A scoreboard as a generic package over an expected and an actual type with generic match and image
-- functions, instantiated for std_logic_vector with std_match, for integer and for a record.
library ieee;
use ieee.std_logic_1164.all;

package scoreboard_generic_pkg is
  generic (
    type expected_type;
    type actual_type;
    function match(actual : actual_type; expected : expected_type) return boolean;
    function expected_to_string(e : expected_type) return string;
    function actual_to_string(a : actual_type) return string
  );

  type scoreboard_t is protected
    procedure set_name(name : string);
    procedure push(e : expected_type);
    procedure check(a : actual_type);
    impure function pop return expected_type;
    impure function empty return boolean;
    impure function pass_count return natural;
    impure function error_count return natural;
    impure function depth return natural;
  end protected scoreboard_t;
end package scoreboard_generic_pkg;

package body scoreboard_generic_pkg is
  type item_t;
  type item_ptr is access item_t;
  type item_t is record
    value : expected_type;
    next_item : item_ptr;
  end record;

  type scoreboard_t is protected body
    variable head, tail : item_ptr;
    variable name_v : string(1 to 16) := (others => ' ');
    variable name_len : natural := 0;
    variable passes, errors, count_v : natural := 0;

    procedure set_name(name : string) is
    begin
      name_len := minimum(name'length, name_v'length);
      name_v(1 to name_len) := name(name'left to name'left + name_len - 1);
    end procedure;

    procedure push(e : expected_type) is
      variable item : item_ptr;
    begin
      item := new item_t'(value => e, next_item => null);
      if tail = null then
        head := item;
      else
        tail.next_item := item;
      end if;
      tail := item;
      count_v := count_v + 1;
    end procedure;

    impure function pop return expected_type is
      variable item : item_ptr := head;
      variable result : expected_type;
    begin
      assert head /= null report "pop of empty scoreboard" severity failure;
      result := head.value;
      head := head.next_item;
      if head = null then
        tail := null;
      end if;
      deallocate(item);
      count_v := count_v - 1;
      return result;
    end function;

    procedure check(a : actual_type) is
      variable e : expected_type;
    begin
      if head = null then
        report name_v(1 to name_len) & ": unexpected " & actual_to_string(a) severity error;
        errors := errors + 1;
        return;
      end if;
      e := pop;
      if match(a, e) then
        passes := passes + 1;
        report name_v(1 to name_len) & ": pass " & actual_to_string(a);
      else
        errors := errors + 1;
        report name_v(1 to name_len) & ": mismatch got " & actual_to_string(a) & " expected " & expected_to_string(e)
          severity error;
      end if;
    end procedure;

    impure function empty return boolean is
    begin
      return head = null;
    end function;

    impure function pass_count return natural is
    begin
      return passes;
    end function;

    impure function error_count return natural is
    begin
      return errors;
    end function;

    impure function depth return natural is
    begin
      return count_v;
    end function;
  end protected body scoreboard_t;
end package body scoreboard_generic_pkg;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package sb_types_pkg is
  type packet_t is record
    addr : natural range 0 to 255;
    data : std_logic_vector(7 downto 0);
    last : boolean;
  end record;
  function to_string(p : packet_t) return string;
  function "="(l, r : packet_t) return boolean;
  subtype nibble is std_logic_vector(3 downto 0);
end package;

package body sb_types_pkg is
  function to_string(p : packet_t) return string is
  begin
    return "(" & integer'image(p.addr) & "," & to_hstring(p.data) & "," & boolean'image(p.last) & ")";
  end function;
  function "="(l, r : packet_t) return boolean is
  begin
    return l.addr = r.addr and std_match(l.data, r.data) and l.last = r.last;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.sb_types_pkg.nibble;
package sb_slv_pkg is new work.scoreboard_generic_pkg
  generic map (expected_type => nibble, actual_type => std_logic_vector,
               match => std_match, expected_to_string => to_string, actual_to_string => to_string);

package sb_int_pkg is new work.scoreboard_generic_pkg
  generic map (expected_type => integer, actual_type => integer, match => "=",
               expected_to_string => to_string, actual_to_string => to_string);

use work.sb_types_pkg.all;
package sb_pkt_pkg is new work.scoreboard_generic_pkg
  generic map (expected_type => packet_t, actual_type => packet_t, match => "=",
               expected_to_string => to_string, actual_to_string => to_string);

library ieee;
use ieee.std_logic_1164.all;
use work.sb_types_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  shared variable sb_slv : work.sb_slv_pkg.scoreboard_t;
  shared variable sb_int : work.sb_int_pkg.scoreboard_t;
  shared variable sb_pkt : work.sb_pkt_pkg.scoreboard_t;
begin
  process
    variable v : integer;
  begin
    sb_slv.set_name("slv");
    sb_int.set_name("int");
    sb_pkt.set_name("packet_scoreboard_long_name");
    sb_slv.push("01-1");
    sb_slv.push("1100");
    sb_slv.check("0111");
    sb_slv.check("1101");
    for i in 1 to 3 loop
      sb_int.push(i * 10);
    end loop;
    sb_int.check(10);
    v := sb_int.pop;
    report "popped " & integer'image(v) & " depth " & integer'image(sb_int.depth);
    sb_int.check(31);
    sb_int.check(40);
    sb_pkt.push((addr => 3, data => x"A5", last => false));
    sb_pkt.push((addr => 4, data => "1-1-0000", last => true));
    sb_pkt.check((3, x"A5", false));
    sb_pkt.check((addr => 4, data => x"B0", last => true));
    report "slv " & integer'image(sb_slv.pass_count) & "/" & integer'image(sb_slv.error_count) &
      " int " & integer'image(sb_int.pass_count) & "/" & integer'image(sb_int.error_count) &
      " pkt " & integer'image(sb_pkt.pass_count) & "/" & integer'image(sb_pkt.error_count) &
      " empty " & boolean'image(sb_slv.empty and sb_int.empty and sb_pkt.empty);
    wait;
  end process;
end architecture;
