-- An out-of-order scoreboard keyed by transaction tags held as strings of varying length, with
-- expected items kept in a growable array of records inside a protected type, and a report of the
-- items left at the end.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

package ooo_pkg is
  type item_t is record
    tag  : line;
    data : std_logic_vector(15 downto 0);
    at   : time;
  end record;
  type item_array is array (natural range <>) of item_t;
  type item_array_ptr is access item_array;

  type ooo_sb_t is protected
    procedure expect(tag : string; data : std_logic_vector(15 downto 0));
    procedure actual(tag : string; data : std_logic_vector(15 downto 0));
    impure function outstanding return natural;
    impure function mismatches return natural;
    impure function unknown return natural;
    procedure drain_report;
  end protected;
end package;

package body ooo_pkg is
  type ooo_sb_t is protected body
    variable items : item_array_ptr := new item_array(0 to 1);
    variable used : natural := 0;
    variable n_mismatch, n_unknown : natural := 0;

    procedure expect(tag : string; data : std_logic_vector(15 downto 0)) is
      variable bigger : item_array_ptr;
    begin
      if used = items'length then
        bigger := new item_array(0 to 2 * items'length - 1);
        for i in 0 to used - 1 loop
          bigger(i) := items(i);
        end loop;
        deallocate(items);
        items := bigger;
      end if;
      items(used) := (new string'(tag), data, now);
      used := used + 1;
    end procedure;

    procedure actual(tag : string; data : std_logic_vector(15 downto 0)) is
    begin
      for i in 0 to used - 1 loop
        if items(i).tag.all = tag then
          if items(i).data /= data then
            n_mismatch := n_mismatch + 1;
            report "tag " & tag & ": got " & to_hstring(data) & " expected " & to_hstring(items(i).data) & " (queued at " & time'image(items(i).at) & ")" severity error;
          end if;
          deallocate(items(i).tag);
          items(i) := items(used - 1);
          used := used - 1;
          return;
        end if;
      end loop;
      n_unknown := n_unknown + 1;
      report "unexpected tag " & tag severity warning;
    end procedure;

    impure function outstanding return natural is
    begin
      return used;
    end function;

    impure function mismatches return natural is
    begin
      return n_mismatch;
    end function;

    impure function unknown return natural is
    begin
      return n_unknown;
    end function;

    procedure drain_report is
      variable l : line;
    begin
      for i in 0 to used - 1 loop
        write(l, string'("left: "));
        write(l, items(i).tag.all, left, 12);
        hwrite(l, items(i).data);
        write(l, string'(" since "));
        write(l, items(i).at, right, 10, ns);
        writeline(output, l);
      end loop;
    end procedure;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.ooo_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  shared variable sb : ooo_sb_t;
  function tag_of(i : natural) return string is
  begin
    if i mod 3 = 0 then
      return "rd" & integer'image(i);
    elsif i mod 3 = 1 then
      return "write_" & integer'image(i * 11);
    end if;
    return "x" & integer'image(i);
  end function;
begin
  producer : process
  begin
    for i in 0 to 9 loop
      sb.expect(tag_of(i), std_logic_vector(to_unsigned(i * 257, 16)));
      wait for 2 ns;
    end loop;
    wait;
  end process;

  consumer : process
    constant order : integer_vector := (2, 0, 1, 5, 4, 3, 7, 6, 12);
  begin
    wait for 21 ns;
    for k in order'range loop
      if order(k) = 4 then
        sb.actual(tag_of(order(k)), x"DEAD");
      else
        sb.actual(tag_of(order(k)), std_logic_vector(to_unsigned(order(k) * 257, 16)));
      end if;
      wait for 1 ns;
    end loop;
    report "outstanding " & integer'image(sb.outstanding) & " mismatches " & integer'image(sb.mismatches) & " unknown " & integer'image(sb.unknown);
    sb.drain_report;
    wait;
  end process;
end architecture;
