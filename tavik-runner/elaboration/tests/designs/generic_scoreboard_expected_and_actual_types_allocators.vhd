-- A scoreboard with distinct expected and actual generic types, a generic match function and allocators of the
-- generic type, for integer expected values and unconstrained std_logic_vector actuals.
library ieee;
use ieee.std_logic_1164.all;
package sb_gen is
  generic (type expected_t; type actual_t;
           function match (a : actual_t; e : expected_t) return boolean;
           function expected_image (e : expected_t) return string;
           function actual_image (a : actual_t) return string);
  type expected_ptr is access expected_t;
  type entry_t;
  type entry_ptr is access entry_t;
  type entry_t is record
    item : expected_ptr;
    next_entry : entry_ptr;
  end record;
  type sb_t is protected
    procedure push (e : expected_t);
    procedure check (a : actual_t);
    impure function errors return natural;
  end protected;
end package;
package body sb_gen is
  type sb_t is protected body
    variable head, tail : entry_ptr;
    variable error_count : natural := 0;
    procedure push (e : expected_t) is
      variable fresh : entry_ptr := new entry_t'(item => new expected_t'(e), next_entry => null);
    begin
      if tail = null then head := fresh; else tail.next_entry := fresh; end if;
      tail := fresh;
    end procedure;
    procedure check (a : actual_t) is
      variable first : entry_ptr := head;
    begin
      if first = null then
        report "unexpected " & actual_image(a) severity error;
        error_count := error_count + 1;
        return;
      end if;
      if match(a, first.item.all) then
        report "ok " & actual_image(a);
      else
        report "mismatch " & actual_image(a) & " /= " & expected_image(first.item.all) severity error;
        error_count := error_count + 1;
      end if;
      head := first.next_entry;
      if head = null then tail := null; end if;
      deallocate(first.item);
      deallocate(first);
    end procedure;
    impure function errors return natural is
    begin
      return error_count;
    end function;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is end;
architecture sim of tb is
  function int_matches_slv (a : std_logic_vector; e : integer) return boolean is
  begin
    return to_integer(unsigned(a)) = e;
  end function;
  function int_img (e : integer) return string is begin return integer'image(e); end;
  function slv_img (a : std_logic_vector) return string is begin return to_hstring(a); end;
  package mixed_sb is new work.sb_gen
    generic map (expected_t => integer, actual_t => std_logic_vector, match => int_matches_slv,
                 expected_image => int_img, actual_image => slv_img);
  shared variable sb : mixed_sb.sb_t;
begin
  process begin
    sb.push(10);
    sb.push(255);
    sb.push(3);
    sb.check(x"0A");
    sb.check(x"FE");
    sb.check("0011");
    sb.check(x"01");
    report "errors " & integer'image(sb.errors);
    wait;
  end process;
end;
