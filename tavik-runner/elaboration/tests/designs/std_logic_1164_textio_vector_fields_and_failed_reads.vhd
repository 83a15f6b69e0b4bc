library ieee; use ieee.std_logic_1164.all; use std.textio.all;
entity tb is end;
architecture a of tb is
  procedure show(tag : string; l : inout line) is
  begin
    if l = null then
      report tag & " null";
    else
      report tag & " [" & l.all & "] " & integer'image(l'length);
      deallocate(l);
    end if;
  end procedure;
begin
  process
    variable l : line;
    variable v : std_logic_vector(5 downto 0) := "UX01ZW";
    variable w : std_ulogic_vector(0 to 2) := "LH-";
    variable n : std_logic_vector(1 to 0);
    variable h : std_logic_vector(6 downto 0) := "1011010";
    variable r4 : std_logic_vector(3 downto 0);
    variable r0 : std_logic_vector(1 to 0);
    variable ok : boolean;
  begin
    write(l, v); show("plain", l);
    write(l, v, right, 9); show("right wider", l);
    write(l, v, left, 9); show("left wider", l);
    write(l, v, left, 3); show("narrower", l);
    write(l, w, field => 6); write(l, w); show("ascending", l);
    write(l, n); show("null", l);
    write(l, n, right, 4); show("null field", l);
    write(l, string'("ab")); write(l, v, left, 8); write(l, w, right, 5); show("appended", l);
    hwrite(l, h, right, 5); owrite(l, h, left, 5); show("hex oct", l);
    hwrite(l, std_logic_vector'("1X01")); owrite(l, std_logic_vector'("Z01")); show("hex oct meta", l);

    l := new string'("  01XZ tail");
    read(l, r4, ok); report "read good " & boolean'image(ok) & " " & to_string(r4); show("rest", l);
    l := new string'("01Q1 tail");
    r4 := "0000"; read(l, r4, ok); report "bad char " & boolean'image(ok) & " " & to_string(r4); show("rest", l);
    l := new string'("01");
    read(l, r4, ok); report "short " & boolean'image(ok); show("rest", l);
    l := new string'("   ");
    read(l, r4, ok); report "blank " & boolean'image(ok); show("rest", l);
    l := new string'("x");
    read(l, r0, ok); report "null target " & boolean'image(ok); show("rest", l);
    l := new string'("1_0_1_0");
    read(l, r4, ok); report "underscores " & boolean'image(ok) & " " & to_string(r4); show("rest", l);
    l := new string'(" A5 x");
    hread(l, r4, ok); report "hread good " & boolean'image(ok) & " " & to_string(r4); show("rest", l);
    l := new string'("G");
    hread(l, r4, ok); report "hread bad " & boolean'image(ok); show("rest", l);
    l := new string'("01Q1");
    read(l, r4); report "bad char, no good " & to_string(r4); show("rest", l);
    l := new string'("");
    read(l, r4); report "empty, no good " & to_string(r4); show("rest", l);
    l := new string'("G");
    hread(l, r4); report "hread bad, no good " & to_string(r4); show("rest", l);
    wait;
  end process;
end;
