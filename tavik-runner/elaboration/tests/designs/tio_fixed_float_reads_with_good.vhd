library ieee; use ieee.std_logic_1164.all; use ieee.fixed_pkg.all; use ieee.float_pkg.all;
use std.textio.all;
entity tb is end entity;
architecture a of tb is
begin
  process
    variable l, o: line;
    variable ok: boolean;
    variable uf: ufixed(3 downto -2); variable sf: sfixed(3 downto -2); variable f: float32;
    procedure sh(x: string) is begin
      write(o, x); writeline(output, o);
    end procedure;
  begin
    l := new string'(" 1011.01 x"); read(l, uf, ok); sh("uf " & boolean'image(ok) & " " & to_string(uf) & " rest=" & l.all);
    l := new string'("101101"); read(l, uf, ok); sh("uf nodot " & boolean'image(ok) & " " & to_string(uf) & " rest=" & l.all);
    l := new string'("1011.0"); read(l, uf, ok); sh("uf short " & boolean'image(ok) & " rest=" & l.all);
    l := new string'("1q11.01"); read(l, uf, ok); sh("uf bad " & boolean'image(ok) & " rest=" & l.all);
    l := new string'("1111.11"); read(l, sf, ok); sh("sf " & boolean'image(ok) & " " & to_string(sf) & " rest=" & l.all);
    l := new string'("B.C"); hread(l, sf, ok); sh("sf h " & boolean'image(ok) & " " & to_string(sf) & " rest=" & l.all);
    l := new string'("0:10000000:00000000000000000000000"); read(l, f, ok); sh("f " & boolean'image(ok) & " " & to_string(f) & " rest=" & l.all);
    l := new string'("01000000000000000000000000000000"); read(l, f, ok); sh("f plain " & boolean'image(ok) & " " & to_string(f) & " rest=" & l.all);
    l := new string'("0:1000"); read(l, f, ok); sh("f short " & boolean'image(ok) & " rest=" & l.all);
    sh("end");
    wait;
  end process;
end architecture;
