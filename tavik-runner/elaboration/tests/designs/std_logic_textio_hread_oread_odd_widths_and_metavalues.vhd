library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_textio.all;
use std.textio.all;
entity tb is end tb;
architecture beh of tb is
begin
  process
    variable l : line;
    variable v10 : std_logic_vector(9 downto 0);
    variable v6 : std_logic_vector(5 downto 0);
    variable v8 : std_logic_vector(7 downto 0);
    variable good : boolean;
  begin
    l := new string'("3FF");  hread(l, v10, good); report "3FF " & boolean'image(good) & " " & to_string(v10);
    l := new string'("7FF");  hread(l, v10, good); report "7FF " & boolean'image(good) & " " & to_string(v10);
    l := new string'("  77"); oread(l, v6, good); report "77 " & boolean'image(good) & " " & to_string(v6);
    l := new string'("A_B"); hread(l, v8, good); report "A_B " & boolean'image(good) & " " & to_string(v8);
    l := new string'("1_0_1_0_1_1_0_0"); read(l, v8, good); report "us " & boolean'image(good) & " " & to_string(v8);
    l := new string'("  1X0-UZWL rest"); read(l, v8, good); report "mv " & boolean'image(good) & " " & to_string(v8) & " left=" & l.all;
    l := new string'("101"); read(l, v8, good); report "short " & boolean'image(good) & " " & to_string(v8);
    l := new string'("f0");  hread(l, v8); report "lower " & to_string(v8);
    l := null;
    hwrite(l, v10); write(l, ' '); owrite(l, v10); write(l, ' '); hwrite(l, std_logic_vector'("1X01")); write(l, ' '); owrite(l, std_logic_vector'("ZZZ1"));
    writeline(output, l);
    wait;
  end process;
end beh;
