library ieee;
use ieee.std_logic_1164.all;
use ieee.fixed_pkg.all;
use ieee.float_pkg.all;
use std.textio.all;
entity tb is end entity;
architecture sim of tb is
begin
  process
    variable l : line;
    variable s : sfixed(3 downto -4);
    variable u : ufixed(3 downto -4);
    variable f : float(5 downto -10);
    variable ok : boolean;
    type str_arr is array (natural range <>) of line;
    variable inputs : str_arr(0 to 9);
  begin
    inputs(0) := new string'("0011.1100");
    inputs(1) := new string'("  1111.0001 rest");
    inputs(2) := new string'("0_011.11_00");
    inputs(3) := new string'("00111100");
    inputs(4) := new string'("0011.110");
    inputs(5) := new string'("0011.11001");
    inputs(6) := new string'("001X.1100");
    inputs(7) := new string'("");
    inputs(8) := new string'("3.C");
    inputs(9) := new string'("0:10000:0100000000");
    for i in 0 to 7 loop
      l := new string'(inputs(i).all);
      read(l, s, ok);
      report integer'image(i) & " sfixed ok=" & boolean'image(ok) & " " & to_string(s) & " left=" & integer'image(l'length);
      l := new string'(inputs(i).all);
      read(l, u);
      report integer'image(i) & " ufixed " & to_string(u);
    end loop;
    l := new string'(inputs(8).all);
    hread(l, s, ok);
    report "hread " & boolean'image(ok) & " " & to_string(s);
    l := new string'(inputs(9).all);
    read(l, f, ok);
    report "float read " & boolean'image(ok) & " " & to_string(f) & " " & real'image(to_real(f));
    l := new string'("0100000000000000");
    read(l, f, ok);
    report "float read plain " & boolean'image(ok) & " " & to_string(f);
    l := new string'("4100");
    hread(l, f, ok);
    report "float hread " & boolean'image(ok) & " " & to_string(f);
    l := new string'("bad");
    read(l, f);
    report "after bad float read " & to_string(f);
    wait;
  end process;
end architecture;
