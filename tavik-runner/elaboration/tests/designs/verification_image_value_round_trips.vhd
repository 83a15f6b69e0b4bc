-- 'IMAGE and 'VALUE round trips over every scalar kind: enumerations with identifiers and character
-- literals, integer, floating and physical types of their own, TIME with TO_STRING in units, and the
-- predefined types of STD and IEEE.
library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture sim of tb is
  type color_t is (red, green, blue, 'x', 'Y');
  type small_t is range -5 to 5;
  type down_t is range 10 downto 1;
  type ratio_t is range 0.0 to 1.0;
  type dist_t is range 0 to 1e10
    units
      um;
      mm = 1000 um;
      m = 1000 mm;
      km = 1000 m;
    end units;
  signal errors : natural := 0;

  procedure check(cond : boolean; what : string; variable n : inout natural) is
  begin
    if not cond then
      report "round trip failed: " & what severity error;
      n := n + 1;
    end if;
  end procedure;
begin
  process
    variable n : natural := 0;
    variable c : color_t;
    variable t : time;
    variable r : real;
    variable d : dist_t;
    variable s : small_t;
    variable sl : std_logic;
  begin
    for k in color_t loop
      c := color_t'value(color_t'image(k));
      check(c = k, "color " & color_t'image(k), n);
      report "color " & color_t'image(k) & " pos " & integer'image(color_t'pos(k));
    end loop;
    report "value of ' Green ' = " & color_t'image(color_t'value(" Green "));
    report "value of 'x' = " & color_t'image(color_t'value("'x'"));
    for k in small_t loop
      check(small_t'value(small_t'image(k)) = k, "small", n);
    end loop;
    report "small " & small_t'image(small_t'low) & " .. " & small_t'image(small_t'high) & " succ(-1)="
      & small_t'image(small_t'succ(-1));
    report "down left " & down_t'image(down_t'left) & " right " & down_t'image(down_t'right)
      & " leftof(5) " & down_t'image(down_t'leftof(5)) & " rightof(5) " & down_t'image(down_t'rightof(5));
    report "integer'value "" -42 "" = " & integer'image(integer'value(" -42 "));
    report "integer'value 1_000 = " & integer'image(integer'value("1_000"));
    report "integer'value 16#FF# = " & integer'image(integer'value("16#FF#"));
    report "integer'low " & integer'image(integer'low) & " high " & integer'image(integer'high);
    r := real'value("3.5e2");
    report "real 3.5e2 -> " & real'image(r) & " back " & real'image(real'value(real'image(r)));
    report "real image of 0.1: " & real'image(0.1) & " of -2.5: " & real'image(-2.5) & " of 1.0e-10: " & real'image(1.0e-10);
    check(real'value(real'image(0.1)) = 0.1, "real 0.1", n);
    report "ratio " & ratio_t'image(ratio_t'high) & " " & ratio_t'image(0.25);
    t := time'value("15 ns");
    report "time 15 ns -> " & time'image(t) & " to_string " & to_string(t) & " in ns " & to_string(t, ns)
      & " in us " & to_string(t, us);
    check(time'value(time'image(t)) = t, "time", n);
    report "time'value ""2 us"" = " & time'image(time'value("2 us")) & " ; 1.5 ns = " & time'image(time'value("1.5 ns"));
    report "resolution_limit " & time'image(std.standard.time'low + 0 fs) & " " & to_string(std.env.resolution_limit);
    report "fs per ns " & integer'image(1 ns / 1 fs) & " ps in us " & integer'image(1 us / 1 ps);
    d := dist_t'value("3 km");
    report "dist 3 km = " & dist_t'image(d) & " in m " & integer'image(d / 1 m);
    check(dist_t'value(dist_t'image(d)) = d, "dist", n);
    report "dist pos " & integer'image(dist_t'pos(2 mm)) & " val " & dist_t'image(dist_t'val(5000));
    report "boolean " & boolean'image(boolean'value("TRUE")) & " " & boolean'image(false) & " char "
      & character'image('a') & " " & character'image(character'value("'z'")) & " nul " & character'image(nul);
    report "character pos of 'A' " & integer'image(character'pos('A')) & " val 97 " & character'image(character'val(97));
    report "severity " & severity_level'image(warning) & " " & severity_level'image(severity_level'value("failure"));
    for k in std_ulogic loop
      sl := std_ulogic'value(std_ulogic'image(k));
      check(sl = k, "std_ulogic", n);
    end loop;
    report "std_logic images " & std_logic'image('U') & std_logic'image('-') & " to_string " & to_string(std_logic'('H'));
    report "file_open_status " & file_open_status'image(name_error) & " " & file_open_kind'image(append_mode);
    s := small_t'value("  3");
    report "small 3 -> " & to_string(s) & " pos " & integer'image(small_t'pos(s)) & " val " & small_t'image(small_t'val(-2));
    report "now " & to_string(now) & " " & time'image(now);
    wait for 1234567 fs;
    report "now " & to_string(now) & " " & time'image(now) & " ns " & to_string(now, ns) & " ps " & to_string(now, ps);
    r := 2.0 / 3.0;
    report "real to_string " & to_string(r) & " digits " & to_string(r, 3) & " fmt " & to_string(r, "%8.4f");
    report "integer to_string " & to_string(-17) & " nat " & to_string(natural'high);
    report "errors " & integer'image(n);
    std.env.stop(n);
    wait;
  end process;
end architecture;
