library ieee;
use ieee.std_logic_1164.all;
use std.textio.all;

entity tb is
end entity;

architecture sim of tb is
begin
  process
    variable w : std_logic_vector(3 downto 0) := "HLHH";
    variable z4 : std_ulogic_vector(3 downto 0) := "ZZZZ";
    variable zm : std_ulogic_vector(3 downto 0) := "ZZ01";
    variable dc : std_ulogic_vector(5 downto 0) := "-10W11";
    variable b7 : bit_vector(6 downto 0) := "1010101";
    variable l : line;
    variable u9 : std_ulogic_vector(8 downto 0);
    variable u6 : std_ulogic_vector(5 downto 0);
    variable ok : boolean;
    variable third : real := 1.0 / 3.0;
    variable tiny : real := 1.0e-320;
    variable whole : real := 123456789.0;
    variable e15 : real := 1.0e15;
    variable neg : time := -1 fs;
  begin
    report "weak and " & to_string(and w) & " or " & to_string(or w) & " xor " & to_string(xor w)
      & " xnor " & to_string(xnor w);
    report "z " & to_hstring(z4) & " " & to_hstring(zm) & " " & to_ostring(z4) & " dc " & to_ostring(dc)
      & " " & to_hstring(dc) & " b7 " & to_ostring(b7) & " " & to_hstring(b7);
    l := new string'("XZ7 12");
    oread(l, u9, ok);
    report "oread XZ7 " & boolean'image(ok) & " " & to_string(u9);
    oread(l, u6, ok);
    report "oread 12 " & boolean'image(ok) & " " & to_string(u6);
    deallocate(l);
    owrite(l, std_ulogic_vector'("ZZZ1X0"));
    write(l, ' ');
    hwrite(l, std_ulogic_vector'("ZZZZ0001"));
    report "owrite [" & l.all & "]";
    deallocate(l);
    report "reals " & real'image(third) & " " & real'image(tiny) & " " & real'image(whole) & " "
      & real'image(e15) & " " & to_string(third, 10) & " " & to_string(whole, 2);
    report "neg " & to_string(neg, ns) & " " & to_string(neg, fs) & " " & time'image(neg) & " [" & justify("x", right, 0) & "]";
    report "limit " & boolean'image(std.env.resolution_limit = 1 fs) & " " & to_string(std.env.resolution_limit, ps);
    wait;
  end process;
end architecture;
