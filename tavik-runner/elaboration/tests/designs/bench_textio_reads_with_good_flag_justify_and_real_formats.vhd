library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;
entity tb is end entity;
architecture sim of tb is
  procedure show(s : string) is
    variable l : line;
  begin
    write(l, s);
    writeline(output, l);
  end procedure;
begin
  process
    variable l, o : line;
    variable ok : boolean;
    variable i : integer;
    variable b : boolean;
    variable t : time;
    variable r : real;
    variable c : character;
    variable bt : bit;
    variable slv8 : std_logic_vector(7 downto 0);
    variable slv6 : std_logic_vector(5 downto 0);
    variable bv : bit_vector(3 downto 0);
    variable s5 : string(1 to 5);
    variable n : natural;
    variable rv : real_vector(0 to 5) := (3.14159265, 2.0, -0.125, 1234.5, 7.0, 0.0);
    variable sv7 : std_logic_vector(6 downto 0) := "1111101";
    variable sv5 : std_logic_vector(4 downto 0) := "1XZ10";
  begin
    -- bad integer
    l := new string'("  abc 42");
    read(l, i, ok);
    show("int bad ok=" & boolean'image(ok) & " rest='" & l.all & "'");
    deallocate(l);
    l := new string'("  -17xyz");
    read(l, i, ok);
    show("int ok=" & boolean'image(ok) & " i=" & integer'image(i) & " rest='" & l.all & "'");
    deallocate(l);
    -- booleans
    l := new string'(" TRUE false maybe");
    read(l, b, ok); show("bool1 " & boolean'image(ok) & " " & boolean'image(b));
    read(l, b, ok); show("bool2 " & boolean'image(ok) & " " & boolean'image(b));
    read(l, b, ok); show("bool3 " & boolean'image(ok));
    deallocate(l);
    -- times
    l := new string'("15 ns  2.5 us 7 xs");
    read(l, t, ok); show("time1 " & boolean'image(ok) & " " & time'image(t));
    read(l, t, ok); show("time2 " & boolean'image(ok) & " " & time'image(t));
    read(l, t, ok); show("time3 " & boolean'image(ok));
    deallocate(l);
    -- reals
    l := new string'("3.5 -2.0e3 1e2 .5");
    read(l, r, ok); show("real1 " & boolean'image(ok) & " " & real'image(r));
    read(l, r, ok); show("real2 " & boolean'image(ok) & " " & real'image(r));
    read(l, r, ok); show("real3 " & boolean'image(ok) & " " & real'image(r));
    read(l, r, ok); show("real4 " & boolean'image(ok));
    deallocate(l);
    -- characters and bits
    l := new string'(" x1");
    read(l, c, ok); show("char '" & c & "' " & boolean'image(ok));
    read(l, c); show("char2 '" & c & "'");
    read(l, bt, ok); show("bit " & boolean'image(ok) & " " & bit'image(bt));
    read(l, c, ok); show("char at end " & boolean'image(ok));
    deallocate(l);
    -- hread/oread lengths
    l := new string'("A5 3F7 z");
    hread(l, slv8, ok); show("hread8 " & boolean'image(ok) & " " & to_string(slv8));
    hread(l, slv8, ok); show("hread8 long " & boolean'image(ok));
    deallocate(l);
    l := new string'("77 777 1_7");
    oread(l, slv6, ok); show("oread6 " & boolean'image(ok) & " " & to_string(slv6));
    oread(l, slv6, ok); show("oread6 long " & boolean'image(ok));
    deallocate(l);
    l := new string'("1_0_1_0 10x1");
    bread(l, bv, ok); show("bread " & boolean'image(ok) & " " & to_string(bv));
    bread(l, bv, ok); show("bread bad " & boolean'image(ok));
    deallocate(l);
    -- sread / swrite / string read
    l := new string'("   hello world  ab");
    sread(l, s5, n); show("sread '" & s5(1 to n) & "' n=" & integer'image(n));
    sread(l, s5, n); show("sread '" & s5(1 to n) & "' n=" & integer'image(n));
    s5 := (others => '.');
    sread(l, s5, n); show("sread '" & s5(1 to n) & "' n=" & integer'image(n));
    sread(l, s5, n); show("sread end n=" & integer'image(n));
    deallocate(l);
    l := new string'("abc");
    read(l, s5, ok); show("read string short " & boolean'image(ok));
    deallocate(l);
    -- justify and write formats
    swrite(o, "[");
    write(o, string'("ab"), right, 6);
    write(o, string'("|"));
    write(o, 42, left, 5);
    write(o, string'("|"));
    write(o, true, right, 7);
    write(o, string'("|"));
    write(o, 1.5, right, 8, 3);
    write(o, string'("|"));
    write(o, 3.0e10, left, 0, 0);
    write(o, string'("|"));
    write(o, 25 ns, right, 10, ns);
    write(o, string'("|"));
    write(o, 1500 ps, left, 0, ns);
    write(o, string'("]"));
    writeline(output, o);
    show("[" & justify("xy", right, 5) & "|" & justify("xy", left, 5) & "|" & justify("toolong", right, 3) & "]");
    -- to_string variants
    show(to_string(rv(0), 3));
    show(to_string(rv(1), 0));
    show(to_string(rv(2), "%8.3f") & "|" & to_string(rv(3), "%e") & "|" & to_string(rv(4), "%g"));
    show(to_ostring(sv7) & " " & to_hstring(sv5) & " " &
         to_ostring(bit_vector'("10")) & " " & to_hstring(unsigned'(x"BEEF")) & " " & to_ostring(signed'("101")));
    show(to_string(123 ns) & " " & to_string(true) & " " & to_string('c') & " " & to_string(-45));
    wait;
  end process;
end architecture;
