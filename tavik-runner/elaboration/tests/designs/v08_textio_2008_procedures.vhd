-- TEXTIO of VHDL-2008: SREAD and SWRITE, HREAD/OREAD/BREAD and their writes on bit and std_ulogic
-- vectors, JUSTIFY, reads of the scalar types with their GOOD flags.
library ieee;
use ieee.std_logic_1164.all;
use std.textio.all;
entity tb is end entity;
architecture sim of tb is
begin
  process
    variable l, out_line : line;
    variable word : string(1 to 6) := (others => '.');
    variable len : natural;
    variable bv : bit_vector(11 downto 0);
    variable sv : std_ulogic_vector(7 downto 0);
    variable i : integer;
    variable r : real;
    variable t : time;
    variable b : boolean;
    variable c : character;
    variable good : boolean;
  begin
    l := new string'("  alpha beta");
    sread(l, word, len);
    report "sread [" & word & "] " & integer'image(len) & " rest [" & l.all & "]";
    sread(l, word, len);
    report "sread [" & word(1 to len) & "] " & integer'image(len) & " rest length " & integer'image(l'length);
    deallocate(l);
    l := new string'("A5F 7_7 1010_1100_0011 zz");
    hread(l, bv);
    report "hread " & to_string(bv);
    oread(l, bv(5 downto 0));
    report "oread " & to_string(bv(5 downto 0));
    bread(l, bv, good);
    report "bread " & to_string(bv) & " " & boolean'image(good);
    hread(l, sv, good);
    report "hread bad " & boolean'image(good) & " rest [" & l.all & "]";
    deallocate(l);
    l := new string'("-42 3.5e2 15 ns TRUE x 12abc");
    read(l, i);
    read(l, r);
    read(l, t);
    read(l, b);
    read(l, c);  -- the space
    read(l, c);
    read(l, i, good);
    report "scalars " & integer'image(i) & " " & real'image(r) & " " & time'image(t) & " " & boolean'image(b) &
           " " & c & " " & boolean'image(good) & " rest [" & l.all & "]";
    read(l, i, good);
    report "integer from letters " & boolean'image(good);
    deallocate(l);
    swrite(out_line, "hex=");
    hwrite(out_line, bit_vector'(x"1F"));
    swrite(out_line, " oct=");
    owrite(out_line, std_ulogic_vector'("111000"));
    swrite(out_line, " hex of 1Z=");
    hwrite(out_line, std_ulogic_vector'("0001ZZZZ"));
    swrite(out_line, " bin=");
    bwrite(out_line, bit_vector'("101"));
    write(out_line, string'(" sulv="));
    write(out_line, std_ulogic_vector'("X01Z"), right, 6);
    write(out_line, '|');
    write(out_line, 2.5, left, 6, 2);
    write(out_line, '|');
    write(out_line, 1500 ps, right, 12, ns);
    report "written " & out_line.all & " length " & integer'image(out_line'length);
    report "justify [" & justify("ab", right, 5) & "] [" & justify("ab", left, 5) & "] [" & justify("abcdef", right, 3) & "]";
    deallocate(out_line);
    wait;
  end process;
end architecture;
