-- TEXTIO and IEEE text output and input: WRITE of each type with JUSTIFIED, FIELD and DIGITS or UNIT (an
-- exact fraction of TIME'HIGH in hr), HWRITE, OWRITE and BWRITE of vectors whose length is no multiple of 3
-- or 4 and of metavalues, signed and unsigned in hexadecimal and octal (sign extended), TO_HSTRING and
-- TO_OSTRING, then READ, HREAD and OREAD with the GOOD flag on good and bad input (the rest of the line
-- shows what was consumed). Equal to GHDL except where it cuts the fraction in hr and where this READ also
-- takes underscores between the digits of an integer or a bit vector and a REAL written without a point.
use std.textio.all;
library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
entity tb is end;
architecture a of tb is
begin
  process
    variable l : line;
    variable r : real := 1.0 / 3.0;
    variable t : time := 1500 ps;
    variable ok : boolean;
    variable i : integer;
    variable b : bit;
    variable sv : std_logic_vector(7 downto 0);
    variable s5 : std_logic_vector(4 downto 0);
    variable s6 : std_logic_vector(5 downto 0);
    variable u5 : unsigned(4 downto 0);
    variable s7 : signed(6 downto 0);
    variable sg : signed(5 downto 0);
    variable sl : std_logic;
    variable bv : bit_vector(4 downto 0);
    variable bo : boolean;
    variable c : character;
    variable st : string(1 to 3);
    procedure show(name : string) is
    begin
      report name & " ok=" & boolean'image(ok) & " rest=""" & l.all & """";
    end;
  begin
    write(l, 42); write(l, string'("|")); write(l, 42, right, 6); write(l, string'("|")); write(l, -42, left, 6); write(l, string'("|"));
    writeline(output, l);
    write(l, true, right, 7); write(l, string'("|")); write(l, false, left, 7); write(l, string'("|")); write(l, bit'('1')); write(l, character'('c'), right, 3);
    writeline(output, l);
    write(l, bit_vector'("1010"), right, 8); write(l, string'("|")); write(l, string'("ab"), left, 5); write(l, string'("|"));
    writeline(output, l);
    write(l, r); write(l, string'("|")); write(l, r, right, 12, 3); write(l, string'("|")); write(l, r, left, 12, 3); write(l, string'("|"));
    write(l, 0.0); write(l, string'("|")); write(l, -0.0, right, 0, 2); write(l, string'("|")); write(l, 1.0e300); write(l, string'("|")); write(l, 1.0e-300, right, 0, 4);
    writeline(output, l);
    write(l, 123456.789, right, 0, 0); write(l, string'("|")); write(l, 2.5, right, 10, 0); write(l, string'("|")); write(l, 1.0e10);
    writeline(output, l);
    write(l, t); write(l, string'("|")); write(l, t, right, 12, ns); write(l, string'("|")); write(l, t, left, 12, ps); write(l, string'("|"));
    write(l, 1 ns, right, 0, us); write(l, string'("|")); write(l, 1234 fs, right, 0, ps); write(l, string'("|")); write(l, 2 hr, right, 0, min);
    writeline(output, l);
    write(l, -1500 ps, right, 0, ns); write(l, string'("|")); write(l, 0 fs, right, 0, sec); write(l, string'("|")); write(l, time'high, right, 0, hr);
    writeline(output, l);
    swrite(l, "sw");
    writeline(output, l);
    hwrite(l, bit_vector'("10101")); write(l, ' '); owrite(l, bit_vector'("1010")); write(l, ' '); bwrite(l, bit_vector'("101"));
    write(l, ' '); hwrite(l, bit_vector'("1111111")); write(l, ' '); owrite(l, bit_vector'("11111")); write(l, ' ');
    hwrite(l, bit_vector'(""));
    writeline(output, l);
    hwrite(l, std_logic_vector'("10101")); write(l, ' '); hwrite(l, std_logic_vector'("1X101")); write(l, ' ');
    hwrite(l, std_logic_vector'("ZZZZ0101")); write(l, ' '); owrite(l, std_logic_vector'("1U1010")); write(l, ' ');
    owrite(l, std_logic_vector'("10-10")); write(l, ' '); hwrite(l, std_logic_vector'("HL01"), right, 5); write(l, ' '); bwrite(l, std_logic_vector'("UX01ZWLH-"));
    writeline(output, l);
    hwrite(l, unsigned'("10101")); write(l, ' '); hwrite(l, signed'("10101")); write(l, ' '); owrite(l, signed'("1010")); write(l, ' ');
    owrite(l, unsigned'("1010")); write(l, ' '); hwrite(l, signed'("0101")); write(l, ' '); hwrite(l, signed'("X101"));
    writeline(output, l);
    write(l, to_hstring(unsigned'("10101")) & " " & to_hstring(signed'("10101")) & " " & to_ostring(signed'("1010")) & " " & to_ostring(unsigned'("1010")));
    write(l, " " & to_hstring(std_logic_vector'("1X101")) & " " & to_hstring(std_logic_vector'("ZZZZ")) & " " & to_ostring(std_logic_vector'("1Z1")) & " " & to_hstring(signed'("Z101")));
    write(l, " " & to_string(unsigned'("0110")) & " " & to_string(signed'("1UX0")) & " " & to_hstring(bit_vector'("110011")) & " " & to_ostring(bit_vector'("1")));
    writeline(output, l);
    write(l, std_logic'('Z')); write(l, '|'); write(l, std_logic_vector'("01XZ"), right, 6);
    writeline(output, l);
    write(l, string'("justify:") & justify("ab", right, 5) & "|" & justify("ab", left, 5) & "|" & justify("abcdef", right, 3) & "|");
    writeline(output, l);
    l := new string'("0101_1010"); read(l, sv, ok); show("slv us " & to_string(sv));
    l := new string'("0101__1010"); read(l, sv, ok); show("slv double us");
    l := new string'("_01011010"); read(l, sv, ok); show("slv lead us");
    l := new string'("1F"); hread(l, s5, ok); show("hread 5 " & to_string(s5));
    l := new string'("3F"); hread(l, s5, ok); show("hread 5 over");
    l := new string'("37"); oread(l, s5, ok); show("oread 5 " & to_string(s5));
    l := new string'("77"); oread(l, s5, ok); show("oread 5 over");
    l := new string'("1F"); hread(l, u5, ok); show("hread u5 " & to_string(u5));
    l := new string'("7F"); hread(l, s7, ok); show("hread s7 pos " & to_string(s7));
    l := new string'("BF"); hread(l, s7, ok); show("hread s7 ext " & to_string(s7));
    l := new string'("8F"); hread(l, s7, ok); show("hread s7 bad " & to_string(s7));
    l := new string'("177"); oread(l, s7, ok); show("oread s7 " & to_string(s7));
    l := new string'(" ZZ "); hread(l, sv, ok); show("hread zz " & to_string(sv));
    l := new string'("   "); read(l, sl, ok); show("sl blank");
    l := new string'("1 0"); read(l, sv, ok); show("slv space");
    l := new string'("1F"); hread(l, bv, ok); show("hread bv5 " & to_string(bv));
    l := new string'("3F"); hread(l, bv, ok); show("hread bv5 over");
    l := new string'("1_F"); hread(l, bv, ok); show("hread bv us " & to_string(bv));
    l := new string'("37"); oread(l, bv, ok); show("oread bv " & to_string(bv));
    l := new string'("1_0_1_0_1"); read(l, bv, ok); show("read bv us " & to_string(bv));
    l := new string'("  abcd"); read(l, st, ok); show("string " & st);
    l := new string'("  42 x"); read(l, i, ok); show("int " & integer'image(i));
    l := new string'("abc"); read(l, i, ok); show("int bad");
    l := new string'("-2_147_483_648 "); read(l, i, ok); show("int low " & integer'image(i));
    l := new string'("16#1F# "); read(l, i, ok); show("int based " & integer'image(i));
    l := new string'(" 1.5e3 y"); read(l, r, ok); show("real " & real'image(r));
    l := new string'(" 7 "); read(l, r, ok); show("real int " & real'image(r));
    l := new string'(".5"); read(l, r, ok); show("real dot");
    l := new string'(" 15 ns!"); read(l, t, ok); show("time " & time'image(t));
    l := new string'(" 2.5 us"); read(l, t, ok); show("time frac " & time'image(t));
    l := new string'("15"); read(l, t, ok); show("time no unit");
    l := new string'("15 xs"); read(l, t, ok); show("time bad unit");
    l := new string'("2"); read(l, b, ok); show("bit bad");
    l := new string'(" TRUE "); read(l, bo, ok); show("bool " & boolean'image(bo));
    l := new string'("yes"); read(l, bo, ok); show("bool bad");
    l := new string'(" ab"); read(l, c, ok); show("char " & c);
    l := new string'("ab"); read(l, st, ok); show("string short");
    l := new string'("XZ"); hread(l, sv, ok); show("hread meta " & to_string(sv));
    l := new string'("2F"); hread(l, sg, ok); show("hread s6 " & to_string(sg));
    l := new string'("-5"); read(l, sg, ok); show("read signed neg");
    l := new string'("1111"); bread(l, bv, ok); show("bread short");
    l := new string'(""); read(l, i, ok); show("int empty");
    wait;
  end process;
end;
