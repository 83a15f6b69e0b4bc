library ieee; use ieee.std_logic_1164.all;
package p is
  type lvl is (lo, mid, hi);
  type word is record v : integer; tag : character; end record;
  function "="(a, b : word) return boolean;
  type word_arr is array (natural range <>) of word;
  procedure show(x : lvl);
  procedure show(x : integer);
  procedure show(x : std_logic_vector);
end package;
package body p is
  function "="(a, b : word) return boolean is begin return a.v = b.v; end function;
  procedure show(x : lvl) is begin report "lvl " & lvl'image(x); end procedure;
  procedure show(x : integer) is begin report "int " & integer'image(x); end procedure;
  procedure show(x : std_logic_vector) is begin report "slv " & to_string(x); end procedure;
end package body;
library ieee; use ieee.std_logic_1164.all;
use work.p.all;
entity tb is end entity;
architecture sim of tb is
begin
  process
    constant iv : integer_vector := (4, -2, 9, 1);
    constant rv : real_vector := (1.5, -0.5);
    variable a, b : word;
    variable wa : word_arr(0 to 1);
  begin
    report "maxv=" & integer'image(maximum(iv)) & " minv=" & integer'image(minimum(iv));
    report "maxr=" & real'image(maximum(rv)) & " minr=" & real'image(minimum(1.0, -3.5));
    report "maxe=" & lvl'image(maximum(lo, hi)) & " mine=" & to_string(minimum(mid, hi));
    report "maxc=" & character'image(maximum('a', 'z')) & " maxb=" & boolean'image(maximum(false, true));
    show(mid); show(3); show("01X");
    show(maximum(lvl'(lo), mid));
    a := (5, 'a'); b := (5, 'b');
    report "eq=" & boolean'image(a = b) & " ne=" & boolean'image(a /= b);
    wa := (a, b);
    report "arr eq=" & boolean'image(wa = (b, a));
    wait;
  end process;
end architecture;
