-- Alert procedures reached through aliases with signatures, called with defaults and named associations, writing lines with named JUSTIFIED and FIELD, and an alias of WRITE.
library ieee;
use ieee.std_logic_1164.all;
use std.textio.all;
package alog_pkg is
  type al_level is (AL_WARNING, AL_ERROR, AL_FAILURE);
  procedure alert(msg : string; lvl : al_level := AL_ERROR; id : natural := 0);
  procedure alert(cond : boolean; msg : string; lvl : al_level := AL_ERROR);
  procedure alert_if(cond : boolean; msg : string; lvl : al_level := AL_ERROR);
  impure function alert_count return natural;
end package;
package body alog_pkg is
  type cnt_pt is protected
    procedure inc; impure function get return natural;
  end protected;
  type cnt_pt is protected body
    variable n : natural := 0;
    procedure inc is begin n := n + 1; end procedure;
    impure function get return natural is begin return n; end function;
  end protected body;
  shared variable cnt : cnt_pt;
  procedure alert(msg : string; lvl : al_level := AL_ERROR; id : natural := 0) is
    variable l : line;
  begin
    cnt.inc;
    write(l, string'("ALERT "));
    write(l, al_level'image(lvl), justified => left, field => 11);
    write(l, id, field => 3);
    write(l, string'(" | ") & msg);
    writeline(output, l);
  end procedure;
  procedure alert(cond : boolean; msg : string; lvl : al_level := AL_ERROR) is
  begin
    if cond then alert(msg, lvl); end if;
  end procedure;
  procedure alert_if(cond : boolean; msg : string; lvl : al_level := AL_ERROR) is
  begin
    alert(cond, msg, lvl);
  end procedure;
  impure function alert_count return natural is begin return cnt.get; end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use std.textio.all;
entity tb is end entity;
architecture sim of tb is
  alias warn is work.alog_pkg.alert [string, work.alog_pkg.al_level, natural];
  alias alert_when is work.alog_pkg.alert [boolean, string, work.alog_pkg.al_level];
  alias check is work.alog_pkg.alert_if [boolean, string, work.alog_pkg.al_level];
  alias lvl_t is work.alog_pkg.al_level;
  alias count is work.alog_pkg.alert_count [return natural];
  alias wr is std.textio.write [line, integer, side, width];
begin
  process
    variable l : line;
  begin
    warn("plain");
    warn("with level", work.alog_pkg.AL_WARNING);
    warn(msg => "named", id => 7, lvl => lvl_t'(work.alog_pkg.AL_FAILURE));
    alert_when(1 > 2, "not shown");
    alert_when(cond => 2 > 1, msg => "shown");
    check(true, "via alias of alert_if", lvl_t'high);
    wr(l, 42, right, 8);
    wr(l, -3, left, 5);
    write(l, string'("|"));
    write(l, 7, justified => left, field => 4);
    write(l, string'("|"));
    writeline(output, l);
    report "count " & integer'image(count);
    wait;
  end process;
end architecture;
