-- The line left by every TEXTIO read: its bounds and text, the value read and the good flag, for good and
-- bad input, leading blanks, reads that take the whole line and reads of no characters.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

entity tb is
end entity;

architecture a of tb is
  procedure show(name : string; l : inout line; good : boolean; value : string) is
    variable o : line;
  begin
    write(o, name & ": good=" & boolean'image(good) & " value=" & value & " line=");
    if l = null then
      write(o, string'("null"));
    else
      write(o, integer'image(l'left));
      if l'ascending then
        write(o, string'(" to "));
      else
        write(o, string'(" downto "));
      end if;
      write(o, integer'image(l'right) & " """ & l.all & """");
    end if;
    writeline(output, o);
  end procedure;
begin
  process
    variable l : line;
    variable ok : boolean;
    variable b : bit;
    variable bv : bit_vector(7 downto 0);
    variable bv0 : bit_vector(1 to 0);
    variable bo : boolean;
    variable c : character;
    variable i : integer;
    variable r : real;
    variable s3 : string(1 to 3);
    variable s0 : string(1 to 0);
    variable s8 : string(1 to 8);
    variable t : time;
    variable n : natural;
    variable su : std_ulogic;
    variable sv : std_logic_vector(7 downto 0);
    variable u : unsigned(7 downto 0);
    variable sg : signed(11 downto 0);
  begin
    l := new string'("  1 rest");   read(l, b, ok);   show("bit", l, ok, bit'image(b));
    l := new string'("  x rest");   read(l, b, ok);   show("bit bad", l, ok, "-");
    l := new string'("1");          read(l, b, ok);   show("bit whole", l, ok, bit'image(b));
    l := new string'("");           read(l, b, ok);   show("bit empty", l, ok, "-");
    l := new string'(" 1010_0101 x"); read(l, bv, ok); show("bit_vector", l, ok, to_string(bv));
    l := new string'("10100101");   read(l, bv, ok);  show("bit_vector whole", l, ok, to_string(bv));
    l := new string'(" 1010"); read(l, bv, ok); show("bit_vector short", l, ok, "-");
    l := new string'("   ab");      read(l, bv0, ok); show("bit_vector null", l, ok, to_string(bv0));
    l := new string'(" 10100101 ");  bread(l, bv, ok); show("bread", l, ok, to_string(bv));
    l := new string'(" TRUE x");    read(l, bo, ok);  show("boolean", l, ok, boolean'image(bo));
    l := new string'("false");      read(l, bo, ok);  show("boolean whole", l, ok, boolean'image(bo));
    l := new string'(" truex");     read(l, bo, ok);  show("boolean bad", l, ok, "-");
    l := new string'(" ab");        read(l, c, ok);   show("character", l, ok, character'image(c));
    l := new string'("a");          read(l, c, ok);   show("character whole", l, ok, character'image(c));
    l := new string'("");           read(l, c, ok);   show("character empty", l, ok, "-");
    l := new string'("  -42 7");    read(l, i, ok);   show("integer", l, ok, integer'image(i));
    l := new string'("1_000");      read(l, i, ok);   show("integer whole", l, ok, integer'image(i));
    l := new string'("  x42");      read(l, i, ok);   show("integer bad", l, ok, "-");
    l := new string'("   ");        read(l, i, ok);   show("integer blanks", l, ok, "-");
    l := new string'(" 2.5e1 z");   read(l, r, ok);   show("real", l, ok, real'image(r));
    l := new string'("3.25");       read(l, r, ok);   show("real whole", l, ok, real'image(r));
    l := new string'(" .5");        read(l, r, ok);   show("real bad", l, ok, "-");
    l := new string'(" abcdef");    read(l, s3, ok);  show("string", l, ok, s3);
    l := new string'("abc");        read(l, s3, ok);  show("string whole", l, ok, s3);
    l := new string'("ab");         read(l, s3, ok);  show("string short", l, ok, "-");
    l := new string'("ab");         read(l, s0, ok);  show("string null", l, ok, s0);
    l := new string'(" 15 ns x");   read(l, t, ok);   show("time", l, ok, time'image(t));
    l := new string'("2 us");       read(l, t, ok);   show("time whole", l, ok, time'image(t));
    l := new string'(" 3 nsx");     read(l, t, ok);   show("time bad", l, ok, "-");
    l := new string'("  word rest"); sread(l, s8, n); show("sread", l, n > 0, s8(1 to n));
    l := new string'("longerword");  sread(l, s3, n); show("sread full", l, n > 0, s3(1 to n));
    l := new string'("word");        sread(l, s8, n); show("sread whole", l, n > 0, s8(1 to n));
    l := new string'("    ");        sread(l, s8, n); show("sread blanks", l, n > 0, integer'image(n));
    l := new string'(" 3_7 x");     oread(l, bv(5 downto 0), ok); show("oread", l, ok, to_string(bv(5 downto 0)));
    l := new string'(" 9");         oread(l, bv(5 downto 0), ok); show("oread bad", l, ok, "-");
    l := new string'(" a5 x");      hread(l, bv, ok); show("hread", l, ok, to_string(bv));
    l := new string'("A5");         hread(l, bv, ok); show("hread whole", l, ok, to_string(bv));
    l := new string'(" a");         hread(l, bv, ok); show("hread short", l, ok, "-");
    l := new string'(" g5");        hread(l, bv, ok); show("hread bad", l, ok, "-");
    l := new string'(" X rest");    read(l, su, ok);  show("std_ulogic", l, ok, std_ulogic'image(su));
    l := new string'(" 01XZ_UWLH x"); read(l, sv, ok); show("std_logic_vector", l, ok, to_string(sv));
    l := new string'(" 01xq0000");  read(l, sv, ok);  show("std_logic_vector bad", l, ok, "-");
    l := new string'(" 3c x");      hread(l, sv, ok); show("std hread", l, ok, to_string(sv));
    l := new string'("3c");         hread(l, sv, ok); show("std hread whole", l, ok, to_string(sv));
    l := new string'(" 3");         hread(l, sv, ok); show("std hread short", l, ok, "-");
    l := new string'(" 377");       oread(l, sv(5 downto 0), ok); show("std oread", l, ok, "-");
    l := new string'(" 1100_0011"); bread(l, sv, ok); show("std bread", l, ok, to_string(sv));
    l := new string'(" 0f x");      hread(l, u, ok);  show("unsigned hread", l, ok, to_string(u));
    l := new string'(" 10101010");  read(l, u, ok);   show("unsigned read", l, ok, to_string(u));
    l := new string'(" 7ff");       hread(l, sg, ok); show("signed hread", l, ok, to_string(sg));
    l := new string'("0123");       oread(l, sg, ok); show("signed oread", l, ok, to_string(sg));
    l := new string'("f0");         hread(l, bv, ok); show("hread fill", l, ok, to_string(bv));
    l := new string'(" 3f x");      hread(l, bv(5 downto 0), ok); show("hread extra", l, ok, to_string(bv(5 downto 0)));
    l := new string'(" 7f");        hread(l, bv(5 downto 0), ok); show("hread extra bad", l, ok, "-");
    l := new string'(" 1__2");      oread(l, bv(5 downto 0), ok); show("oread two underscores", l, ok, "-");
    l := new string'("_12");        oread(l, bv(5 downto 0), ok); show("oread leading underscore", l, ok, "-");
    l := new string'("1_2_");       oread(l, bv(5 downto 0), ok); show("oread trailing underscore", l, ok, to_string(bv(5 downto 0)));
    l := new string'(" 1_0_1_0");   bread(l, bv(3 downto 0), ok); show("bread grouped", l, ok, to_string(bv(3 downto 0)));
    l := new string'(" A5");        hread(l, bv0, ok);  show("hread null", l, ok, to_string(bv0));
    -- A line of other bounds.
    l := new string(5 downto 1);
    l.all := " 7 x ";                read(l, i, ok);   show("integer downto", l, ok, integer'image(i));
    l := new string(3 to 7);
    l.all := "ab cd";                read(l, c, ok);   show("character from 3", l, ok, character'image(c));
    l := new string(3 to 7);
    l.all := "c5 zz";                hread(l, bv, ok); show("hread from 3", l, ok, to_string(bv));
    l := new string(3 to 7);
    l.all := "c5 zz";                hread(l, sv, ok); show("std hread from 3", l, ok, to_string(sv));
    l := null;                       read(l, c, ok);   show("character null", l, ok, "-");
    l := null;                       hread(l, sv, ok); show("std hread null", l, ok, "-");
    -- Several reads of one line.
    l := new string'("12 ab 3.5 1f TRUE x");
    read(l, i); show("seq integer", l, true, integer'image(i));
    read(l, c); show("seq character", l, true, character'image(c));
    read(l, s3(1 to 2)); show("seq string", l, true, s3(1 to 2));
    read(l, r); show("seq real", l, true, real'image(r));
    hread(l, sv); show("seq hread", l, true, to_string(sv));
    read(l, bo); show("seq boolean", l, true, boolean'image(bo));
    -- Reads without a good flag report what they miss: std_logic_1164's go on, TEXTIO's end the run.
    l := new string'(" q");  hread(l, sv); show("std hread report", l, false, "-");
    l := new string'(" q");  read(l, i);  show("integer report", l, false, "-");
    wait;
  end process;
end architecture;
