library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
use std.textio.all;
entity tb is end entity;
architecture a of tb is
begin
  process
    variable l, o: line;
    variable ok: boolean;
    variable i: integer; variable r: real;
    variable sl: std_ulogic; variable v: std_logic_vector(7 downto 0); variable u: unsigned(7 downto 0);
    procedure sh(x: string) is begin
      write(o, x); writeline(output, o);
    end procedure;
  begin
    l := new string'("  U"); read(l, sl, ok); sh("sl " & boolean'image(ok) & " " & std_ulogic'image(sl));
    l := new string'("Z"); read(l, sl, ok); sh("sl " & boolean'image(ok) & " " & std_ulogic'image(sl));
    l := new string'("q"); read(l, sl, ok); sh("sl " & boolean'image(ok) & " rest=" & l.all);
    l := new string'(" 10XZ_01HL"); read(l, v, ok); sh("slv " & boolean'image(ok) & " " & to_string(v) & " rest=" & l.all);
    l := new string'("10XZ01H"); read(l, v, ok); sh("slv short " & boolean'image(ok) & " rest=" & l.all);
    l := new string'("1010101q"); read(l, v, ok); sh("slv bad " & boolean'image(ok) & " rest=" & l.all);
    l := new string'(" A5 x"); hread(l, v, ok); sh("hread " & boolean'image(ok) & " " & to_string(v) & " rest=" & l.all);
    l := new string'("a_5"); hread(l, v, ok); sh("hread us " & boolean'image(ok) & " " & to_string(v) & " rest=" & l.all);
    l := new string'("G5"); hread(l, v, ok); sh("hread bad " & boolean'image(ok) & " rest=" & l.all);
    l := new string'("XZ"); hread(l, v, ok); sh("hread xz " & boolean'image(ok) & " " & to_string(v) & " rest=" & l.all);
    l := new string'("377"); oread(l, v, ok); sh("oread " & boolean'image(ok) & " " & to_string(v) & " rest=" & l.all);
    l := new string'("477"); oread(l, v, ok); sh("oread over " & boolean'image(ok) & " rest=" & l.all);
    l := new string'("10100101"); bread(l, v, ok); sh("bread " & boolean'image(ok) & " " & to_string(v) & " rest=" & l.all);
    l := new string'(" 11110000"); read(l, u, ok); sh("unsigned " & boolean'image(ok) & " " & to_string(u) & " rest=" & l.all);
    l := new string'("F0"); hread(l, u, ok); sh("unsigned h " & boolean'image(ok) & " " & to_string(u) & " rest=" & l.all);
    sh("end");
    wait;
  end process;
end architecture;
