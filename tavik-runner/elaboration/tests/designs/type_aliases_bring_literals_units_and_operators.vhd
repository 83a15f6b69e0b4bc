package p is
  type color is (red, green, blue);
  type dist is range 0 to 1000000 units um; mm = 1000 um; end units;
  type rec is record a : integer; b : color; end record;
  function "+"(l : color; r : integer) return color;
end package;
package body p is
  function "+"(l : color; r : integer) return color is
  begin
    return color'val((color'pos(l) + r) mod 3);
  end;
end package body;

entity tb is end;
architecture a of tb is
  alias col is work.p.color;
  alias dst is work.p.dist;
  alias rc is work.p.rec;
  alias plus is work.p."+" [work.p.color, integer return work.p.color];
begin
  process
    variable c : col := green;
    variable d : dst := 3 mm + 5 um;
    variable r : rc := (a => 1, b => blue);
  begin
    report col'image(c) & " " & col'image(col'succ(c)) & " " & boolean'image(c < blue) & " " & boolean'image(c = green);
    report dst'image(d) & " " & dst'image(d * 2) & " " & integer'image(d / 1 um);
    report col'image(r.b) & " " & integer'image(r.a) & " " & col'image(plus(c, 2)) & " " & col'image(minimum(red, c));
    wait;
  end process;
end;
