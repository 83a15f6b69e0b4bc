library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
package cplx is
  type cpx is record re, im : integer; end record;
  function "+"(a, b : cpx) return cpx;
  function "*"(a : cpx; k : integer) return cpx;
  function "="(a, b : cpx) return boolean;
  function to_string(a : cpx) return string;
  function conv(x : integer) return real;
  function conv(x : integer) return string;
  function conv(x : integer) return std_logic_vector;
end package;
package body cplx is
  function "+"(a, b : cpx) return cpx is begin return (a.re + b.re, a.im + b.im); end function;
  function "*"(a : cpx; k : integer) return cpx is begin return (a.re * k, a.im * k); end function;
  -- equality ignoring the imaginary part
  function "="(a, b : cpx) return boolean is begin return a.re = b.re; end function;
  function to_string(a : cpx) return string is
  begin return "(" & integer'image(a.re) & "," & integer'image(a.im) & ")"; end function;
  function conv(x : integer) return real is begin return real(x) * 0.5; end function;
  function conv(x : integer) return string is begin return "n" & integer'image(x); end function;
  function conv(x : integer) return std_logic_vector is begin return std_logic_vector(to_unsigned(x, 4)); end function;
end package body;

library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
use work.cplx.all;
entity tb is end entity;
architecture sim of tb is
  alias plus is "+" [cpx, cpx return cpx];
  alias band is "and" [std_logic, std_logic return std_logic];
  signal en, rdy : std_logic := '0';
  signal bus_v : std_logic_vector(7 downto 0) := x"A5";
  constant period : time := 10 ns;
begin
  process
    variable a, b, c : cpx;
    variable r : real;
    variable s4 : std_logic_vector(3 downto 0);
    variable t : time;
    variable n : integer := 3;
  begin
    a := (1, 2); b := (3, 4);
    c := a + b;
    report "c=" & to_string(c);
    c := plus(a, b) * 2;
    report "c2=" & to_string(c);
    if a = (1, 99) then report "user eq hides predefined"; else report "predefined eq"; end if;
    if not (a = b) then report "ne ok"; end if;
    r := conv(4);
    report "r=" & real'image(r);
    s4 := conv(5);
    report "s4=" & to_string(s4);
    report "str=" & conv(7);
    t := period * 2;  report "t=" & time'image(t);
    t := 2 * period;  report "t2=" & time'image(t);
    t := 1 ns * n;    report "t3=" & time'image(t);
    t := n * 1 ns + period / 4; report "t4=" & time'image(t);
    report "ratio=" & integer'image(period / 1 ns);
    r := 2.0 * 3.0 + real(n) * 1.5; report "rr=" & real'image(r);
    report "max=" & integer'image(maximum(3, n + 4)) & " min=" & integer'image(minimum(-2, n));
    report "maxv=" & to_string(maximum(std_logic_vector'("0110"), std_logic_vector'("1001")));
    report "minv=" & to_string(minimum(unsigned'("0110"), unsigned'("1001")));
    report "maxt=" & time'image(maximum(3 ns, period));
    report "maxs=" & maximum(string'("abc"), string'("abd"));
    report "hex=" & to_hstring(bus_v) & " bin=" & to_string(bus_v);
    en <= '1'; rdy <= 'H';
    wait for 1 ns;
    if en then report "en true"; end if;
    if en and rdy then report "en and rdy"; end if;
    if band(en, rdy) = '1' then report "alias and"; end if;
    if not en then report "bad"; else report "not en false"; end if;
    if en = '1' and n > 2 then report "mixed"; end if;
    while not rdy loop wait for 1 ns; end loop;
    report "bool=" & to_string(?? en) & " " & boolean'image(?? bus_v(1));
    report "int from time: " & to_string(period) & " " & to_string(maximum(1, 2));
    wait;
  end process;
end architecture;
