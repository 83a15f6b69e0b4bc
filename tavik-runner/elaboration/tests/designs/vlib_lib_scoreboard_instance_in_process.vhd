library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
library vlib;
use vlib.alertlog_pkg.all;

entity tb is
end entity;

architecture sim of tb is
begin
  process
    type beat_t is record
      data : unsigned(7 downto 0);
      last : boolean;
    end record;
    function beat_str(b : beat_t) return string is
    begin
      if b.last then
        return to_hstring(b.data) & "L";
      end if;
      return to_hstring(b.data);
    end function;
    function beat_eq(a, b : beat_t) return boolean is
    begin
      return a.data = b.data and a.last = b.last;
    end function;
    package beat_sb is new vlib.scoreboard_gpkg generic map (item_t => beat_t, to_str => beat_str, eq => beat_eq);
    variable sb : beat_sb.scoreboard_pt;
    constant id : id_t := alog.new_id("local");
  begin
    sb.set_id(id, "beats");
    for i in 0 to 4 loop
      sb.push((to_unsigned(i * 51, 8), i = 4), "beat" & integer'image(i));
    end loop;
    for i in 0 to 4 loop
      sb.check((to_unsigned(i * 51, 8), i = 3));
    end loop;
    log(id, "pending " & integer'image(sb.pending) & " errors " & integer'image(sb.errors));
    sb.flush;
    end_of_test("local");
  end process;
end architecture;
