-- Reading hand-written stimulus fields as users write them: integers with underscores and signs,
-- reals in exponent forms, times in every unit and with a fraction, booleans in either case,
-- std_logic_vector and bit_vector with underscores through read, hread and oread, characters and
-- strings of a fixed width, sread of a token, and the good flag on each malformed or short field.
library ieee;
use ieee.std_logic_1164.all;
use std.textio.all;

entity tb is
end entity;

architecture bench of tb is
begin
  main : process
    variable l : line;
    variable i : integer;
    variable r : real;
    variable t : time;
    variable b : boolean;
    variable c : character;
    variable s5 : string(1 to 5);
    variable tok : string(1 to 8);
    variable n : natural;
    variable v8 : std_logic_vector(7 downto 0);
    variable v12 : std_logic_vector(11 downto 0);
    variable v6 : std_logic_vector(5 downto 0);
    variable bv : bit_vector(3 downto 0);
    variable good : boolean;

    procedure show(what : string; ok : boolean; variable rest : in line) is
    begin
      if rest = null then
        report what & " good " & boolean'image(ok) & " rest null";
      else
        report what & " good " & boolean'image(ok) & " rest """ & rest.all & """";
      end if;
    end procedure;
  begin
    l := new string'("  1_000 -42 +7 0 2147483647");
    read(l, i, good);
    show("int " & integer'image(i), good, l);
    read(l, i, good);
    show("int " & integer'image(i), good, l);
    read(l, i, good);
    show("int " & integer'image(i), good, l);
    read(l, i);
    read(l, i);
    show("int " & integer'image(i), true, l);
    read(l, i, good);
    show("int at end", good, l);

    l := new string'("3.5 -0.25 1.0e3 2.5E-2 6.02e+23 7");
    for k in 1 to 6 loop
      read(l, r, good);
      show("real " & real'image(r), good, l);
    end loop;

    l := new string'("15 ns 1.5 us 2 ps 3 ms 1 sec 1 min 250fs 7 hr");
    for k in 1 to 8 loop
      read(l, t, good);
      show("time " & time'image(t), good, l);
    end loop;

    l := new string'("TRUE false True maybe");
    for k in 1 to 4 loop
      read(l, b, good);
      show("boolean " & boolean'image(b), good, l);
    end loop;

    l := new string'("1010_0101 A_5C 7_7 10 UX01ZWLH 1001");
    read(l, v8, good);
    show("slv " & to_string(v8), good, l);
    hread(l, v12, good);
    show("hex " & to_hstring(v12), good, l);
    oread(l, v6, good);
    show("oct " & to_ostring(v6), good, l);
    read(l, v8, good);
    show("short slv", good, l);
    l := new string'("UX01ZWLH 1001 10");
    read(l, v8, good);
    show("meta slv " & to_string(v8), good, l);
    read(l, bv, good);
    show("bits " & to_string(bv), good, l);
    read(l, bv, good);
    show("short bits", good, l);

    l := new string'("xhello world  tokens here");
    read(l, c);
    read(l, s5);
    show("char " & c & " string " & s5, true, l);
    sread(l, tok, n);
    show("sread " & tok(1 to n) & " length " & integer'image(n), true, l);
    sread(l, tok, n);
    show("sread " & tok(1 to n) & " length " & integer'image(n), true, l);
    read(l, s5, good);
    show("short string", good, l);
    wait;
  end process;
end architecture;
