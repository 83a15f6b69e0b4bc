library ieee;
use ieee.std_logic_1164.all;
use std.textio.all;

package scoreboard_gpkg is
  generic (
    type t;
    function to_str(x : t) return string;
    function match(a, b : t) return boolean;
    name : string := "sb"
  );

  type item_t;
  type item_ptr is access item_t;
  type item_t is record
    value : t;
    tag : line;
    next_item : item_ptr;
  end record;

  type scoreboard_t is protected
    procedure push(x : t; tag : string := "");
    procedure check(actual : t);
    impure function pending return natural;
    impure function errors return natural;
    impure function checked return natural;
    procedure flush;
    procedure summary;
  end protected;
end package;

package body scoreboard_gpkg is
  type scoreboard_t is protected body
    variable head, tail : item_ptr := null;
    variable n_pending, n_errors, n_checked : natural := 0;

    procedure push(x : t; tag : string := "") is
      variable it : item_ptr := new item_t'(value => x, tag => new string'(tag), next_item => null);
    begin
      if tail = null then
        head := it;
      else
        tail.next_item := it;
      end if;
      tail := it;
      n_pending := n_pending + 1;
    end procedure;

    procedure check(actual : t) is
      variable it : item_ptr := head;
      variable l : line;
    begin
      write(l, name & ": ");
      if it = null then
        write(l, "unexpected " & to_str(actual));
        n_errors := n_errors + 1;
      else
        head := it.next_item;
        if head = null then
          tail := null;
        end if;
        n_pending := n_pending - 1;
        n_checked := n_checked + 1;
        if match(it.value, actual) then
          write(l, "ok " & to_str(actual));
        else
          write(l, "MISMATCH expected " & to_str(it.value) & " got " & to_str(actual));
          n_errors := n_errors + 1;
        end if;
        if it.tag'length > 0 then
          write(l, " [" & it.tag.all & "]");
        end if;
        deallocate(it.tag);
        deallocate(it);
      end if;
      writeline(output, l);
    end procedure;

    impure function pending return natural is
    begin
      return n_pending;
    end function;

    impure function errors return natural is
    begin
      return n_errors;
    end function;

    impure function checked return natural is
    begin
      return n_checked;
    end function;

    procedure flush is
      variable it : item_ptr;
    begin
      while head /= null loop
        it := head;
        head := it.next_item;
        deallocate(it.tag);
        deallocate(it);
      end loop;
      tail := null;
      n_pending := 0;
    end procedure;

    procedure summary is
      variable l : line;
    begin
      write(l, name & " summary: checked=" & integer'image(n_checked) & " errors=" & integer'image(n_errors)
        & " pending=" & integer'image(n_pending));
      writeline(output, l);
    end procedure;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package packet_pkg is
  type packet_t is record
    addr : unsigned(7 downto 0);
    data : std_logic_vector(15 downto 0);
    last : boolean;
  end record;
  function to_str(p : packet_t) return string;
  function "="(a, b : packet_t) return boolean;
  function same_addr(a, b : packet_t) return boolean;
end package;

package body packet_pkg is
  function to_str(p : packet_t) return string is
  begin
    return "{a=" & to_hstring(p.addr) & " d=" & to_hstring(p.data) & " l=" & boolean'image(p.last) & "}";
  end function;

  function "="(a, b : packet_t) return boolean is
  begin
    return a.addr = b.addr and std_match(a.data, b.data) and a.last = b.last;
  end function;

  function same_addr(a, b : packet_t) return boolean is
  begin
    return a.addr = b.addr;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;

package int_str_pkg is
  function int_str(x : integer) return string;
end package;

package body int_str_pkg is
  function int_str(x : integer) return string is
  begin
    return integer'image(x);
  end function;
end package body;

use work.int_str_pkg.all;

package int_sb_pkg is new work.scoreboard_gpkg
  generic map (t => integer, to_str => int_str, match => "=", name => "int");

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.packet_pkg.all;

package pkt_sb_pkg is new work.scoreboard_gpkg
  generic map (t => packet_t, to_str => to_str, match => "=", name => "pkt");

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.packet_pkg.all;

package addr_sb_pkg is new work.scoreboard_gpkg
  generic map (t => packet_t, to_str => to_str, match => same_addr, name => "addr");

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;
use work.packet_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  function slv_str(v : std_logic_vector) return string is
  begin
    return to_string(v);
  end function;

  package slv_sb_pkg is new work.scoreboard_gpkg
    generic map (t => std_logic_vector, to_str => slv_str, match => std_match);

  shared variable isb : work.int_sb_pkg.scoreboard_t;
  shared variable psb : work.pkt_sb_pkg.scoreboard_t;
  shared variable asb : work.addr_sb_pkg.scoreboard_t;
  shared variable ssb : slv_sb_pkg.scoreboard_t;

  signal exp_stream, act_stream : integer := 0;
  signal stream_tick : boolean := false;
begin
  source : process
  begin
    for i in 1 to 5 loop
      isb.push(i * 7, tag => "item" & integer'image(i));
      exp_stream <= i * 7;
      wait for 10 ns;
    end loop;
    wait;
  end process;

  dut : process (exp_stream)
  begin
    if exp_stream = 21 then
      act_stream <= 22 after 3 ns;
    else
      act_stream <= exp_stream after 3 ns;
    end if;
    stream_tick <= not stream_tick after 3 ns;
  end process;

  sink : process (stream_tick)
  begin
    if now > 0 ns then
      isb.check(act_stream);
    end if;
  end process;

  main : process
    variable p : packet_t;
    variable total : natural;
  begin
    p := (addr => x"10", data => x"BEEF", last => false);
    psb.push(p);
    asb.push(p, "first");
    p.last := true;
    psb.push(p, "last");
    asb.push(p);
    psb.check((x"10", x"BE-F", false));
    psb.check((x"10", x"BEEF", false));
    asb.check((x"10", x"0000", true));
    asb.check((x"11", x"BEEF", true));
    psb.check(p);
    ssb.push("10-1");
    ssb.push("0000", "zeros");
    ssb.push(std_logic_vector'(x"5"));
    ssb.check("1001");
    ssb.check("0001");
    ssb.check("0101");
    ssb.check("1111");
    ssb.push("1111");
    ssb.push("1110");
    ssb.flush;
    wait for 100 ns;
    isb.summary;
    psb.summary;
    asb.summary;
    ssb.summary;
    total := isb.errors + psb.errors + asb.errors + ssb.errors;
    report "total errors " & integer'image(total);
    std.env.stop(total);
    wait;
  end process;
end architecture;
