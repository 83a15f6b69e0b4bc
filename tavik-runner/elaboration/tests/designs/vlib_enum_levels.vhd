-- Log levels as an enumeration: enable tables indexed by levels, subtypes of level ranges in both
-- directions, 'VALUE round trips of 'IMAGE in any case, and the position attributes in loops.
package levels_pkg is
  type level_t is (TRACE, DEBUG, INFO, NOTICE, WARNING, ERROR, FAILURE);
  subtype alert_level_t is level_t range WARNING to FAILURE;
  type enable_t is array (level_t) of boolean;
  type counts_t is array (alert_level_t) of natural;
  type rev_t is array (level_t range ERROR downto DEBUG) of character;
  function parse_level(s : string) return level_t;
end package;

package body levels_pkg is
  function parse_level(s : string) return level_t is
  begin
    return level_t'value(s);
  end function;
end package body;

use work.levels_pkg.all;

entity tb is
end entity;

architecture sim of tb is
begin
  process
    variable en : enable_t := (INFO to FAILURE => true, others => false);
    variable counts : counts_t := (others => 0);
    variable rev : rev_t;
    variable l : level_t;
    variable line_buf : string(1 to 7);
    variable k : natural := 0;
  begin
    for lv in level_t loop
      if lv /= parse_level(level_t'image(lv)) then
        report "round trip failed for " & level_t'image(lv) severity error;
      end if;
    end loop;
    report "parsed " & level_t'image(parse_level("  warning ")) & " " & level_t'image(parse_level("Notice")) & " " & integer'image(level_t'pos(parse_level("failure")));
    for lv in alert_level_t loop
      counts(lv) := level_t'pos(lv) * 10;
    end loop;
    report "counts " & integer'image(counts(WARNING)) & " " & integer'image(counts(ERROR)) & " " & integer'image(counts(FAILURE)) & " low " & level_t'image(alert_level_t'low) & " " & level_t'image(counts_t'left);
    for lv in rev'range loop
      rev(lv) := level_t'image(lv)(1);
    end loop;
    for i in rev'range loop
      k := k + 1;
      line_buf(k) := rev(i);
    end loop;
    report "rev " & line_buf(1 to k) & " left " & level_t'image(rev'left) & " right " & level_t'image(rev'right) & " ascending " & boolean'image(rev'ascending);
    l := TRACE;
    k := 0;
    while l /= level_t'high loop
      l := level_t'succ(l);
      if en(l) then k := k + 1; end if;
    end loop;
    report "enabled above trace " & integer'image(k) & " rightof(info) " & level_t'image(level_t'rightof(INFO)) & " leftof(info) " & level_t'image(level_t'leftof(INFO)) & " pred(error) " & level_t'image(alert_level_t'pred(ERROR)) & " val(2) " & level_t'image(level_t'val(2));
    for lv in rev_t'range loop
      if lv = NOTICE then
        next;
      end if;
      exit when lv = DEBUG;
      en(lv) := not en(lv);
    end loop;
    for lv in enable_t'range loop
      line_buf(level_t'pos(lv) + 1) := character'val(character'pos('0') + boolean'pos(en(lv)));
    end loop;
    report "enables " & line_buf;
    report "bad next";
    l := parse_level("FATAL");
    wait;
  end process;
end architecture;
