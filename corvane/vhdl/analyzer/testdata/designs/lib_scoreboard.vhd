-- Generic scoreboard: a protected FIFO of expected items, element type and
-- its image function come in as package generics.
library ieee;
use ieee.std_logic_1164.all;
use std.textio.all;

package sb_generic_pkg is
  generic (
    type element_t;
    function to_str (x : element_t) return string;
    function same (l, r : element_t) return boolean is <>
  );

  type sb_t is protected
    procedure set_name (name : string);
    procedure push (item : element_t);
    procedure check (actual : element_t);
    impure function is_empty return boolean;
    impure function error_count return natural;
    impure function item_count return natural;
    impure function name return string;
    procedure flush;
  end protected sb_t;
end package sb_generic_pkg;

package body sb_generic_pkg is
  type sb_t is protected body
    type node_t;
    type node_ptr is access node_t;
    type node_t is record
      item : element_t;
      next_node : node_ptr;
    end record node_t;

    variable head, tail : node_ptr := null;
    variable count      : natural := 0;
    variable errors     : natural := 0;
    variable checked    : natural := 0;
    variable sb_name    : line := new string'("scoreboard");

    procedure set_name (name : string) is
    begin
      deallocate(sb_name);
      sb_name := new string'(name);
    end procedure set_name;

    procedure push (item : element_t) is
      variable n : node_ptr;
    begin
      n := new node_t'(item => item, next_node => null);
      if tail = null then
        head := n;
      else
        tail.next_node := n;
      end if;
      tail  := n;
      count := count + 1;
    end procedure push;

    procedure check (actual : element_t) is
      variable n : node_ptr;
      variable l : line;
    begin
      if head = null then
        errors := errors + 1;
        write(l, sb_name.all & ": unexpected item " & to_str(actual));
        writeline(output, l);
        return;
      end if;
      n    := head;
      head := head.next_node;
      if head = null then
        tail := null;
      end if;
      count   := count - 1;
      checked := checked + 1;
      if not same(n.item, actual) then
        errors := errors + 1;
        write(l, sb_name.all & ": mismatch, expected " & to_str(n.item));
        write(l, string'(" got ") & to_str(actual));
        writeline(output, l);
      end if;
      deallocate(n);
    end procedure check;

    impure function is_empty return boolean is
    begin
      return head = null;
    end function is_empty;

    impure function error_count return natural is
    begin
      return errors;
    end function error_count;

    impure function item_count return natural is
    begin
      return count;
    end function item_count;

    impure function name return string is
    begin
      return sb_name.all;
    end function name;

    procedure flush is
      variable n : node_ptr;
    begin
      while head /= null loop
        n    := head;
        head := n.next_node;
        deallocate(n);
      end loop;
      tail  := null;
      count := 0;
    end procedure flush;
  end protected body sb_t;
end package body sb_generic_pkg;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package sb_support_pkg is
  function slv_image (x : std_logic_vector) return string;
  function same (l, r : std_logic_vector) return boolean;
  function same (l, r : integer) return boolean;
  function int_image (x : integer) return string;
end package sb_support_pkg;

package body sb_support_pkg is
  function slv_image (x : std_logic_vector) return string is
  begin
    return "0x" & to_hstring(x);
  end function slv_image;

  function same (l, r : std_logic_vector) return boolean is
  begin
    return (l ?= r) = '1';
  end function same;

  function same (l, r : integer) return boolean is
  begin
    return l = r;
  end function same;

  function int_image (x : integer) return string is
  begin
    return integer'image(x);
  end function int_image;
end package body sb_support_pkg;

library ieee;
use ieee.std_logic_1164.all;
use work.sb_support_pkg.all;
package int_sb_pkg is new work.sb_generic_pkg
  generic map (element_t => integer, to_str => integer'image);

library ieee;
use ieee.std_logic_1164.all;
use work.sb_support_pkg.all;
package slv_sb_pkg is new work.sb_generic_pkg
  generic map (element_t => std_logic_vector, to_str => slv_image, same => same);

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.env.all;
entity tb_generic_scoreboard is
end entity tb_generic_scoreboard;

architecture sim of tb_generic_scoreboard is
  shared variable int_sb : work.int_sb_pkg.sb_t;
  shared variable byte_sb : work.slv_sb_pkg.sb_t;
  signal clk  : std_logic := '0';
  signal data : std_logic_vector(7 downto 0) := (others => '0');
  signal done : boolean := false;
begin
  clk <= not clk after 5 ns when not done;

  producer : process
  begin
    int_sb.set_name("ints");
    byte_sb.set_name("bytes");
    for i in 0 to 15 loop
      int_sb.push(i * 3);
      byte_sb.push(std_logic_vector(to_unsigned(i * 7 mod 256, 8)));
      data <= std_logic_vector(to_unsigned(i * 7 mod 256, 8));
      wait until rising_edge(clk);
    end loop;
    wait until rising_edge(clk);
    done <= true;
    wait;
  end process producer;

  consumer : process
    variable n : integer := 0;
  begin
    wait until rising_edge(clk);
    loop
      wait until rising_edge(clk) or done;
      exit when done;
      int_sb.check(n * 3);
      byte_sb.check(data);
      n := n + 1;
    end loop;
    assert int_sb.error_count = 0
      report int_sb.name & " saw " & integer'image(int_sb.error_count) & " errors"
      severity error;
    report "items left: " & to_string(byte_sb.item_count);
    byte_sb.flush;
    int_sb.flush;
    std.env.stop(0);
    wait;
  end process consumer;
end architecture sim;
