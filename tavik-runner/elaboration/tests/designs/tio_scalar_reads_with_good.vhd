use std.textio.all;
entity tb is end entity;
architecture a of tb is
begin
  process
    variable l, o: line;
    variable ok: boolean;
    variable i: integer; variable r: real; variable t: time; variable b: bit; variable bo: boolean;
    variable bv: bit_vector(3 downto 0); variable c: character; variable s: string(1 to 3);
    procedure ri(x: string) is begin
      l := new string'(x); i := -7; read(l, i, ok);
      write(o, string'("int [") & x & "] " & boolean'image(ok) & " " & integer'image(i) & " rest=[" & l.all & "]"); writeline(output, o);
    end procedure;
    procedure rr(x: string) is begin
      l := new string'(x); r := -7.0; read(l, r, ok);
      write(o, string'("real [") & x & "] " & boolean'image(ok) & " " & real'image(r) & " rest=[" & l.all & "]"); writeline(output, o);
    end procedure;
    procedure rt(x: string) is begin
      l := new string'(x); t := 7 fs; read(l, t, ok);
      write(o, string'("time [") & x & "] " & boolean'image(ok) & " " & time'image(t) & " rest=[" & l.all & "]"); writeline(output, o);
    end procedure;
    procedure rb(x: string) is begin
      l := new string'(x); b := '0'; read(l, b, ok);
      write(o, string'("bit [") & x & "] " & boolean'image(ok) & " " & bit'image(b) & " rest=[" & l.all & "]"); writeline(output, o);
    end procedure;
    procedure rbo(x: string) is begin
      l := new string'(x); bo := false; read(l, bo, ok);
      write(o, string'("bool [") & x & "] " & boolean'image(ok) & " " & boolean'image(bo) & " rest=[" & l.all & "]"); writeline(output, o);
    end procedure;
    procedure rbv(x: string) is begin
      l := new string'(x); bv := "0000"; read(l, bv, ok);
      write(o, string'("bv [") & x & "] " & boolean'image(ok) & " " & to_string(bv) & " rest=[" & l.all & "]"); writeline(output, o);
    end procedure;
    procedure rc(x: string) is begin
      l := new string'(x); c := '#'; read(l, c, ok);
      write(o, string'("char [") & x & "] " & boolean'image(ok) & " " & character'image(c) & " rest=[" & l.all & "]"); writeline(output, o);
    end procedure;
    procedure rs(x: string) is begin
      l := new string'(x); s := "###"; read(l, s, ok);
      write(o, string'("str [") & x & "] " & boolean'image(ok) & " " & s & " rest=[" & l.all & "]"); writeline(output, o);
    end procedure;
  begin
    ri("42"); ri("  -42 x"); ri("+5"); ri("1__0"); ri("1_"); ri("_1"); ri(""); ri("abc");
    ri("2147483647"); ri("-2147483648"); ri("12abc"); ri("3.5"); ri("1e3"); ri(HT & "9"); ri("- 4"); ri("16#F#");
    rr("1.5"); rr(" -2.5e3x"); rr("1.0E-2"); rr("+3.25"); rr(".5"); rr("1e400"); rr("abc"); 
    rt("10 ns"); rt("10ns"); rt("1.5 US"); rt("  3 Ps x"); rt("5 sec"); rt("5"); rt("5 xs"); rt("2 min"); rt("-3 ns"); rt("10" & HT & "ns");
    rb("1"); rb(" 0x"); rb("2"); rb("'1'"); rb("");
    rbo(" FALSE"); rbo("True!"); rbo("truex"); rbo("t"); rbo("1");
    rbv("1010"); rbv("101"); rbv("10102"); rbv("1__010"); rbv("_1010"); rbv("10 10");
    rc("a"); rc(" b"); rc("");
    rs("abcd"); rs(" ab"); rs("ab");
    wait;
  end process;
end architecture;
