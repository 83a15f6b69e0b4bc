package sb_pkg is
  generic (
    type item_t;
    function to_str(x : item_t) return string;
    function match(got, expected : item_t) return boolean;
    constant depth : positive := 8
  );
  procedure push(x : item_t);
  procedure check(got : item_t);
  impure function pending return natural;
  impure function mismatches return natural;
  impure function checked return natural;
end package;

package body sb_pkg is
  type store_t is array (0 to depth - 1) of item_t;
  type sb_t is protected
    procedure push(x : item_t);
    impure function pop return item_t;
    impure function size return natural;
    procedure note(ok : boolean);
    impure function bad return natural;
    impure function seen return natural;
  end protected;
  type sb_t is protected body
    variable store : store_t;
    variable rd, wr, n, nbad, nseen : natural := 0;
    procedure push(x : item_t) is
    begin
      assert n < depth report "scoreboard full" severity failure;
      store(wr) := x;
      wr := (wr + 1) mod depth;
      n := n + 1;
    end procedure;
    impure function pop return item_t is
      variable r : item_t;
    begin
      r := store(rd);
      rd := (rd + 1) mod depth;
      n := n - 1;
      return r;
    end function;
    impure function size return natural is begin return n; end function;
    procedure note(ok : boolean) is
    begin
      nseen := nseen + 1;
      if not ok then nbad := nbad + 1; end if;
    end procedure;
    impure function bad return natural is begin return nbad; end function;
    impure function seen return natural is begin return nseen; end function;
  end protected body;
  shared variable sb : sb_t;

  procedure push(x : item_t) is
  begin
    sb.push(x);
  end procedure;
  procedure check(got : item_t) is
    variable expected : item_t;
  begin
    if sb.size = 0 then
      report "unexpected item " & to_str(got) severity error;
      sb.note(false);
      return;
    end if;
    expected := sb.pop;
    sb.note(match(got, expected));
    assert match(got, expected)
      report "mismatch: got " & to_str(got) & ", expected " & to_str(expected) severity error;
  end procedure;
  impure function pending return natural is begin return sb.size; end function;
  impure function mismatches return natural is begin return sb.bad; end function;
  impure function checked return natural is begin return sb.seen; end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
package types_pkg is
  type pkt_t is record
    id : natural;
    data : std_logic_vector(7 downto 0);
    last : boolean;
  end record;
  function pkt_str(p : pkt_t) return string;
  function pkt_match(a, b : pkt_t) return boolean;
  function slv_str(v : std_logic_vector) return string;
  function slv_match(a, b : std_logic_vector) return boolean;
end package;
package body types_pkg is
  function pkt_str(p : pkt_t) return string is
  begin
    return "(id=" & integer'image(p.id) & ", data=" & to_hstring(p.data) & ", last=" & boolean'image(p.last) & ")";
  end function;
  function pkt_match(a, b : pkt_t) return boolean is
  begin
    return a.id = b.id and (a.data ?= b.data) = '1' and a.last = b.last;
  end function;
  function slv_str(v : std_logic_vector) return string is
  begin
    return to_string(v);
  end function;
  function slv_match(a, b : std_logic_vector) return boolean is
  begin
    return (a ?= b) = '1';
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use work.types_pkg.all;
package slv_sb is new work.sb_pkg
  generic map (item_t => std_logic_vector(3 downto 0), to_str => slv_str, match => slv_match, depth => 4);

use work.types_pkg.all;
package pkt_sb is new work.sb_pkg
  generic map (item_t => pkt_t, to_str => pkt_str, match => pkt_match);

library ieee;
use ieee.std_logic_1164.all;
use work.types_pkg.all;
use work.slv_sb;
use work.pkt_sb;

entity tb is
end entity;

architecture sim of tb is
begin
  process
  begin
    slv_sb.push("1010");
    slv_sb.push("01-1");
    slv_sb.push("1111");
    slv_sb.check("1010");
    slv_sb.check("0111");
    slv_sb.check("1110");
    slv_sb.check("0000");
    pkt_sb.push((1, x"AB", false));
    pkt_sb.push((2, x"CD", true));
    pkt_sb.push((3, x"EF", true));
    pkt_sb.check((1, x"AB", false));
    pkt_sb.check((2, x"CD", false));
    report "slv: checked=" & integer'image(slv_sb.checked) & " bad=" & integer'image(slv_sb.mismatches)
      & " pending=" & integer'image(slv_sb.pending);
    report "pkt: checked=" & integer'image(pkt_sb.checked) & " bad=" & integer'image(pkt_sb.mismatches)
      & " pending=" & integer'image(pkt_sb.pending);
    assert pkt_sb.pending = 0 report "pkt scoreboard not empty at end" severity failure;
    wait;
  end process;
end architecture;
