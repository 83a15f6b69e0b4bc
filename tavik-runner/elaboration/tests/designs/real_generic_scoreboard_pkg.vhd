-- A scoreboard generic on its expected and actual types and on the match and image functions, in the
-- style of the common verification libraries: a linked list of records holding values of the generic
-- types behind access types, instantiated for std_logic_vector, for a transaction record and for
-- integers compared within a tolerance.
library ieee;
use ieee.std_logic_1164.all;

package scoreboard_generic_pkg is
  generic (
    type expected_t;
    type actual_t;
    function match(actual : actual_t; expected : expected_t) return boolean;
    function expected_image(e : expected_t) return string;
    function actual_image(a : actual_t) return string);

  type scoreboard_t is protected
    procedure set_name(name : string);
    procedure push(e : expected_t);
    procedure check(a : actual_t);
    impure function empty return boolean;
    impure function items return natural;
    impure function errors return natural;
    impure function checks return natural;
    impure function peek return expected_t;
  end protected;
end package;

package body scoreboard_generic_pkg is
  type node_t;
  type node_ptr is access node_t;
  type expected_ptr is access expected_t;
  type node_t is record
    value : expected_ptr;
    seq_no : natural;
    next_node : node_ptr;
  end record;

  type scoreboard_t is protected body
    variable head, tail : node_ptr := null;
    variable count, error_count, check_count, pushed : natural := 0;
    variable name_v : string(1 to 8) := "sb      ";

    procedure set_name(name : string) is
    begin
      name_v := (others => ' ');
      name_v(1 to name'length) := name;
    end procedure;

    procedure push(e : expected_t) is
      variable n : node_ptr;
    begin
      pushed := pushed + 1;
      n := new node_t'(value => new expected_t'(e), seq_no => pushed, next_node => null);
      if tail = null then
        head := n;
      else
        tail.next_node := n;
      end if;
      tail := n;
      count := count + 1;
    end procedure;

    procedure check(a : actual_t) is
      variable n : node_ptr;
    begin
      check_count := check_count + 1;
      if head = null then
        error_count := error_count + 1;
        report name_v & ": unexpected " & actual_image(a) severity error;
        return;
      end if;
      n := head;
      head := head.next_node;
      if head = null then
        tail := null;
      end if;
      count := count - 1;
      if not match(a, n.value.all) then
        error_count := error_count + 1;
        report name_v & ": item " & integer'image(n.seq_no) & " received " & actual_image(a) & ", expected "
          & expected_image(n.value.all) severity error;
      end if;
      deallocate(n.value);
      deallocate(n);
    end procedure;

    impure function empty return boolean is
    begin
      return head = null;
    end function;

    impure function items return natural is
    begin
      return count;
    end function;

    impure function errors return natural is
    begin
      return error_count;
    end function;

    impure function checks return natural is
    begin
      return check_count;
    end function;

    impure function peek return expected_t is
    begin
      return head.value.all;
    end function;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package sb_types_pkg is
  subtype byte_t is std_logic_vector(7 downto 0);
  type txn_t is record
    addr : natural;
    data : byte_t;
  end record;
  function image(t : txn_t) return string;
  function image(b : byte_t) return string;
  function same(a, b : txn_t) return boolean;
  function same(a, b : byte_t) return boolean;
  function near(a : integer; e : integer) return boolean;
  function image(i : integer) return string;
end package;

package body sb_types_pkg is
  function image(t : txn_t) return string is
  begin
    return "@" & integer'image(t.addr) & ":" & to_hstring(t.data);
  end function;
  function image(b : byte_t) return string is
  begin
    return "0x" & to_hstring(b);
  end function;
  function same(a, b : txn_t) return boolean is
  begin
    return a.addr = b.addr and std_match(a.data, b.data);
  end function;
  function same(a, b : byte_t) return boolean is
  begin
    return std_match(a, b);
  end function;
  function near(a : integer; e : integer) return boolean is
  begin
    return abs (a - e) <= 2;
  end function;
  function image(i : integer) return string is
  begin
    return integer'image(i);
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use work.sb_types_pkg.all;

package byte_sb_pkg is new work.scoreboard_generic_pkg
  generic map (expected_t => byte_t, actual_t => byte_t, match => same, expected_image => image, actual_image => image);

library ieee;
use ieee.std_logic_1164.all;
use work.sb_types_pkg.all;

package txn_sb_pkg is new work.scoreboard_generic_pkg
  generic map (expected_t => txn_t, actual_t => txn_t, match => same, expected_image => image, actual_image => image);

use work.sb_types_pkg.all;

package int_sb_pkg is new work.scoreboard_generic_pkg
  generic map (expected_t => integer, actual_t => integer, match => near, expected_image => image, actual_image => image);

library ieee;
use ieee.std_logic_1164.all;
use work.sb_types_pkg.all;

entity tb is
end entity;

architecture test of tb is
  shared variable bytes : work.byte_sb_pkg.scoreboard_t;
  shared variable txns : work.txn_sb_pkg.scoreboard_t;
  shared variable ints : work.int_sb_pkg.scoreboard_t;
begin
  process
  begin
    bytes.set_name("bytes");
    txns.set_name("txns");
    ints.set_name("ints");
    bytes.push(x"12");
    bytes.push("1-0-----");
    bytes.push(x"FF");
    bytes.check(x"12");
    bytes.check(x"A5");
    report "bytes peek " & image(bytes.peek) & " items " & integer'image(bytes.items);
    bytes.check(x"FE");
    bytes.check(x"00");
    txns.push((1, x"10"));
    txns.push((2, x"2-"));
    txns.check((1, x"10"));
    txns.check((2, x"2F"));
    for i in 1 to 5 loop
      ints.push(i * 100);
    end loop;
    for i in 1 to 5 loop
      ints.check(i * 100 + (i - 3));
    end loop;
    report "bytes: checks " & integer'image(bytes.checks) & " errors " & integer'image(bytes.errors)
      & " empty " & boolean'image(bytes.empty);
    report "txns: checks " & integer'image(txns.checks) & " errors " & integer'image(txns.errors);
    report "ints: checks " & integer'image(ints.checks) & " errors " & integer'image(ints.errors)
      & " empty " & boolean'image(ints.empty);
    wait;
  end process;
end architecture;
