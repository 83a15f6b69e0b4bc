package p is
  type color is (red, green, blue);
  function f(x : integer) return bit;
  function f(x : bit) return integer;
  procedure bump(variable v : inout integer; n : integer := 1);
end package;
package body p is
  function f(x : integer) return bit is begin if x > 0 then return '1'; else return '0'; end if; end;
  function f(x : bit) return integer is begin return bit'pos(x) * 10; end;
  procedure bump(variable v : inout integer; n : integer := 1) is begin v := v + n; end;
end package body;

entity tb is end;
use work.p.all;
architecture a of tb is
  alias hue is work.p.color;
  alias to_b is f [integer return bit];
  alias to_i is work.p.f [bit return integer];
  alias rouge is red [return color];
  alias inc is bump [integer, integer];
  alias int is integer;
  alias std_str is std.standard.string;
  alias plus is "+" [integer, integer return integer];
  alias lt is "<" [color, color return boolean];
  constant chr_a : character := 'a';
  alias p_pkg is work.p;
  alias bv is bit_vector;
begin
  process
    variable h : hue := rouge;
    variable n : int := 5;
    variable s : std_str(1 to 3) := "abc";
    variable b : bv(3 downto 0) := "1010";
  begin
    report bit'image(to_b(3)) & bit'image(to_b(-3)) & integer'image(to_i('1'));
    inc(n); inc(n, 10);
    report integer'image(n) & " " & integer'image(plus(n, 2));
    report hue'image(h) & " " & hue'image(hue'succ(h)) & " " & boolean'image(lt(blue, green));
    report character'image(chr_a) & s & " " & integer'image(b'length) & " " & p_pkg.color'image(p_pkg.blue);
    report integer'image(int'high) & " " & hue'image(hue'val(2));
    h := green;
    case h is
      when rouge => report "is red";
      when green => report "is green";
      when others => null;
    end case;
    wait;
  end process;
end;
