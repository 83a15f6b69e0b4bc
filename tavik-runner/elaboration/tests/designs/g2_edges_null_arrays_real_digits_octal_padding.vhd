library ieee;
use ieee.std_logic_1164.all;
use std.textio.all;

entity tb is
end entity;

architecture sim of tb is
  type int_vec is array (natural range <>) of integer;
  subtype small is integer range -5 to 9;
  type small_vec is array (natural range <>) of small;
begin
  process
    variable none : int_vec(1 to 0);
    variable snone : small_vec(1 to 0);
    variable e : std_ulogic_vector(1 to 0);
    variable eb : bit_vector(1 to 0);
    variable x : std_ulogic_vector(4 downto 0) := "1X011";
    variable u5 : std_ulogic_vector(4 downto 0) := "10011";
    variable b5 : bit_vector(4 downto 0) := "10011";
    variable l : line;
    variable b4 : bit_vector(4 downto 0);
    variable s : string(1 to 3);
    variable n : natural;
    variable ok : boolean;
    variable r1 : real := 1.0005;
    variable r2 : real := 0.00025;
    variable r3 : real := -123.456;
    variable z : real := 0.0;
    variable big : real := 1.0e20;
  begin
    report "null max " & integer'image(maximum(none)) & " min " & integer'image(minimum(none));
    report "null small max " & integer'image(maximum(snone)) & " min " & integer'image(minimum(snone));
    report "null reductions and " & to_string(and e) & " or " & to_string(or e) & " xor " & to_string(xor e)
      & " nand " & to_string(nand eb) & " nor " & to_string(nor eb) & " xnor " & to_string(xnor eb);
    report "x reductions and " & to_string(and x) & " or " & to_string(or x) & " xor " & to_string(xor x);
    report "pad " & to_ostring(u5) & " " & to_ostring(b5) & " " & to_ostring(x) & " " & to_hstring(x);
    report "digits " & to_string(r1, 3) & " " & to_string(r2, 3) & " " & to_string(r3, 1) & " " & to_string(r3, 0)
      & " " & to_string(z, 2) & " " & to_string(big, 1);
    report "images " & real'image(z) & " " & real'image(r3) & " " & real'image(big) & " " & real'image(r2);
    report "times " & to_string(1 ns, ps) & " " & to_string(1234567 fs, us) & " " & to_string(-3 ms, sec)
      & " " & to_string(90 min, hr);
    l := new string'("  7  abcdef");
    oread(l, b4, ok);
    report "oread 7 into 5 bits " & boolean'image(ok) & " " & to_string(b4);
    sread(l, s, n);
    report "sread [" & s(1 to n) & "] " & integer'image(n) & " rest [" & l.all & "]";
    report "endline " & boolean'image(l'length = 0);
    sread(l, s, n);
    sread(l, s, n);
    report "sread empty " & integer'image(n) & " endline " & boolean'image(l'length = 0);
    deallocate(l);
    l := new string'("45");
    oread(l, b4, ok);
    report "oread 45 into 5 bits " & boolean'image(ok);
    wait;
  end process;
end architecture;
