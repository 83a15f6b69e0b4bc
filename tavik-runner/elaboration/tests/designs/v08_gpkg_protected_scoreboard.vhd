-- A generic package holding a protected scoreboard over a generic item type with a generic match and
-- image function, instantiated for unsigned words and for records; pushes and checks come from separate
-- processes through shared variables.
package scoreboard_gpkg is
  generic (
    type item_t;
    function match(expected, actual : item_t) return boolean;
    function image(x : item_t) return string);

  type scoreboard_t is protected
    procedure set_name(name : string);
    procedure push(x : item_t);
    procedure check(x : item_t);
    impure function pending return natural;
    impure function errors return natural;
    impure function summary return string;
  end protected;
end package;

package body scoreboard_gpkg is
  type scoreboard_t is protected body
    type node_t;
    type node_ptr is access node_t;
    type node_t is record
      item : item_t;
      next_node : node_ptr;
    end record;
    type name_ptr is access string;
    variable first, last : node_ptr := null;
    variable count, error_count, checked : natural := 0;
    variable name_v : name_ptr := new string'("sb");

    procedure set_name(name : string) is
    begin
      deallocate(name_v);
      name_v := new string'(name);
    end procedure;

    procedure push(x : item_t) is
      variable n : node_ptr := new node_t'(item => x, next_node => null);
    begin
      if last = null then
        first := n;
      else
        last.next_node := n;
      end if;
      last := n;
      count := count + 1;
    end procedure;

    procedure check(x : item_t) is
      variable n : node_ptr := first;
    begin
      checked := checked + 1;
      if n = null then
        error_count := error_count + 1;
        report name_v.all & ": unexpected " & image(x) severity error;
        return;
      end if;
      if not match(n.item, x) then
        error_count := error_count + 1;
        report name_v.all & ": expected " & image(n.item) & " got " & image(x) severity error;
      end if;
      first := n.next_node;
      if first = null then
        last := null;
      end if;
      deallocate(n);
      count := count - 1;
    end procedure;

    impure function pending return natural is
    begin
      return count;
    end function;

    impure function errors return natural is
    begin
      return error_count;
    end function;

    impure function summary return string is
    begin
      return name_v.all & " checked " & integer'image(checked) & " errors " & integer'image(error_count)
        & " pending " & integer'image(count);
    end function;
  end protected body;
end package body;

library ieee;
use ieee.numeric_std.all;
package word_sb_support is
  function word_image(x : unsigned) return string;
end package;

package body word_sb_support is
  function word_image(x : unsigned) return string is
  begin
    return "0x" & to_hstring(x);
  end function;
end package body;

library ieee;
use ieee.numeric_std.all;
use work.word_sb_support.all;
package word_sb is new work.scoreboard_gpkg
  generic map (item_t => unsigned(15 downto 0), match => "=", image => word_image);

package shared_sbs is
  shared variable words : work.word_sb.scoreboard_t;
end package;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  type packet_t is record
    addr : natural;
    data : std_logic_vector(7 downto 0);
  end record;
  function packet_match(e, a : packet_t) return boolean is
  begin
    return e.addr = a.addr and (e.data ?= a.data) = '1';
  end function;
  function packet_image(p : packet_t) return string is
  begin
    return "{" & integer'image(p.addr) & ":" & to_string(p.data) & "}";
  end function;
  package packet_sb is new work.scoreboard_gpkg
    generic map (item_t => packet_t, match => packet_match, image => packet_image);
  shared variable packets : packet_sb.scoreboard_t;
  signal done : boolean := false;
begin
  driver : process
  begin
    work.shared_sbs.words.set_name("words");
    packets.set_name("packets");
    for i in 0 to 4 loop
      work.shared_sbs.words.push(to_unsigned(i * 4099, 16));
      packets.push((addr => i, data => std_logic_vector(to_unsigned(i * 3, 8))));
      wait for 1 ns;
    end loop;
    packets.push((addr => 9, data => "1-1-0000"));
    wait;
  end process;

  monitor : process
  begin
    wait for 500 ps;
    for i in 0 to 4 loop
      if i = 3 then
        work.shared_sbs.words.check(x"FFFF");
      else
        work.shared_sbs.words.check(to_unsigned(i * 4099, 16));
      end if;
      packets.check((addr => i, data => std_logic_vector(to_unsigned(i * 3, 8))));
      wait for 1 ns;
    end loop;
    packets.check((addr => 9, data => "10110000"));
    packets.check((addr => 10, data => x"00"));
    report work.shared_sbs.words.summary;
    report packets.summary;
    done <= true;
    wait;
  end process;

  final : process (done)
  begin
    if done then
      assert work.shared_sbs.words.errors + packets.errors = 2
        report "unexpected error total" severity failure;
      std.env.stop(0);
    end if;
  end process;
end architecture;
